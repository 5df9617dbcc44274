#include "game/VNCore/Command/Character/AddCharacter.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

AddCharacter::AddCharacter() : m_CompleteToken(IntCompleteToken::GetToken())
{
    Duration = 0.5f;
}

void AddCharacter::Execute() { ThrowCommandNotAvailable("AddCharacter"); }

void AddCharacter::Preload() {}

void AddCharacter::End() {}

void AddCharacter::Dispose() {}

}  // namespace Oskelt
