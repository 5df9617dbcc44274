#include "game/VNCore/Command/Character/ModifyCharacter.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyCharacter::ModifyCharacter() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyCharacter::Execute() { ThrowCommandNotAvailable("ModifyCharacter"); }

void ModifyCharacter::End() {}

}  // namespace Oskelt
