/*
 * Hands the three parameters to StateModel and returns without blocking the caller.
 */
#include "game/VNCore/Command/Wait/Wait.h"

#include "game/VNCore/Architecture/Model/StateModel.h"

namespace Oskelt {

void Wait::Execute()
{
    Get<StateModel>().SetWaitState(Duration, CanSkip, WaitInput);
}

}  // namespace Oskelt
