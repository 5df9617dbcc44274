#include "game/VNCore/Command/ControlFlow/If.h"

#include <exception>

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

void If::Execute()
{
    bool result = false;
    try {
        result = Get<VariableManager>().EvaluateCondition(Condition.ValueOrEmpty());
    } catch (const std::exception& error) {
        // A condition that cannot be evaluated (a variable an earlier episode never set, say) must
        // not stop the frame: report where it is and take the branch of a false condition.
        Platform::Log::Error("If 条件求值失败（命令 " + Platform::FormatInt(Index) + "）: " + Condition.ValueOrEmpty() + " : " +
                             error.what());
    }
    if (result)
        return;

    StateModel& state = Get<StateModel>();
    const ScriptPlayManager& player = Get<ScriptPlayManager>();
    if (const int elseIndex = player.FindElse(state.CommandIndex); elseIndex != -1) {
        state.CommandIndex = elseIndex;
        return;
    }
    if (const int endIfIndex = player.FindEndIf(state.CommandIndex); endIfIndex != -1) {
        state.CommandIndex = endIfIndex - 1;
        return;
    }
    Platform::Log::Error("找不到匹配的EndIf命令！");
}

}  // namespace Oskelt
