/*
 * Execute sets a capped wait and End finishes the commands that match the same AsyncToken.
 */
#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"

#include <algorithm>

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

void WaitAsyncCommand::Execute()
{
    // The cap wins over longer commands: MaxWaitTime 2 with 5 seconds remaining waits 2, with 1
    // second remaining it waits 1.
    const float wait = std::min(MaxWaitTime, Get<ScriptPlayManager>().GetMaxWaitTime(AsyncToken));
    Get<StateModel>().SetWaitState(wait, CanSkip, WaitInput);
}

void WaitAsyncCommand::End()
{
    const int count = Get<ScriptPlayManager>().EndAsyncCommand(AsyncToken);
    if (AsyncToken.HasValue())
        Platform::Log::Info("以Token " + AsyncToken.Value() + " 结束了 " + Platform::FormatInt(count) + " 个异步命令");
    else
        Platform::Log::Info("未设置Token，结束了 " + Platform::FormatInt(count) + " 个异步命令");
}

}  // namespace Oskelt
