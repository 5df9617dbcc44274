#include "game/VNCore/Command/Camera/Eyelid.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

Eyelid::Eyelid() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void Eyelid::Execute() { ThrowCommandNotAvailable("Eyelid"); }

void Eyelid::End() {}

}  // namespace Oskelt
