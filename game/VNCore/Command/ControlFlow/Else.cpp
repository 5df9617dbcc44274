/*
 * Jumps over the else-branch by moving CommandIndex to just before the matching EndIf.
 */
#include "game/VNCore/Command/ControlFlow/Else.h"

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "platform/Core/Log.h"

namespace Oskelt {

void Else::Execute()
{
    StateModel& state = Get<StateModel>();
    if (const int endIfIndex = Get<ScriptPlayManager>().FindEndIf(state.CommandIndex); endIfIndex != -1) {
        // The player adds one before the next command, so for an EndIf at 9 this stores 8.
        state.CommandIndex = endIfIndex - 1;
        return;
    }
    Platform::Log::Error("找不到匹配的EndIf命令！");
}

}  // namespace Oskelt
