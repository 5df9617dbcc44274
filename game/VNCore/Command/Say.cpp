#include "game/VNCore/Command/Say.h"

#include "game/VNCore/Command/CommandNotAvailable.h"
#include "game/VNCore/Utils/IntCompleteToken.h"

namespace Oskelt {

Say::Say() : m_TextCompleteToken(IntCompleteToken::GetToken()), m_PoseCompleteToken(IntCompleteToken::GetToken())
{
}

void Say::Execute() { ThrowCommandNotAvailable("Say"); }

void Say::End() {}

void Say::Preload() {}

void Say::Exit() {}

float Say::GetExtraWaitTargetTime() { return 0; }

float Say::GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow)
{
    waitName.clear();
    onlyAutoplayShow = false;
    return 0;
}

void Say::OnUpdate() {}

}  // namespace Oskelt
