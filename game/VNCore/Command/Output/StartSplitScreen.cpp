#include "game/VNCore/Command/Output/StartSplitScreen.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

StartSplitScreen::StartSplitScreen() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void StartSplitScreen::Execute() { ThrowCommandNotAvailable("StartSplitScreen"); }

void StartSplitScreen::End() {}

}  // namespace Oskelt
