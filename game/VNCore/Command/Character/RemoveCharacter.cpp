#include "game/VNCore/Command/Character/RemoveCharacter.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

RemoveCharacter::RemoveCharacter() : m_CompleteToken(IntCompleteToken::GetToken())
{
    Duration = 0.5f;
}

void RemoveCharacter::Execute() { ThrowCommandNotAvailable("RemoveCharacter"); }

void RemoveCharacter::End() {}

}  // namespace Oskelt
