/*
 * Chooses who keeps the time: the script player's background list for IsAsync, otherwise the
 * StateModel wait that holds the script.
 */
#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"

namespace Oskelt {

void AsyncableCommandBase::SetWaitState()
{
    if (IsAsync)
        Get<ScriptPlayManager>().AddAsyncCommand(*this);
    else
        Get<StateModel>().SetWaitState(Duration, CanSkip, WaitInput);
}

}  // namespace Oskelt
