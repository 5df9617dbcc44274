/*
 * Passes the command's own three wait fields to StateModel; AsyncableCommandBase overrides this.
 */
#include "game/VNCore/Command/__Base__/WaitableCommandBase.h"

#include "game/VNCore/Architecture/Model/StateModel.h"

namespace Oskelt {

void WaitableCommandBase::SetWaitState()
{
    Get<StateModel>().SetWaitState(Duration, CanSkip, WaitInput);
}

}  // namespace Oskelt
