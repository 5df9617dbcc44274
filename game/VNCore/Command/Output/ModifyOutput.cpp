#include "game/VNCore/Command/Output/ModifyOutput.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

ModifyOutput::ModifyOutput() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyOutput::Execute() { ThrowCommandNotAvailable("ModifyOutput"); }

void ModifyOutput::End() {}

}  // namespace Oskelt
