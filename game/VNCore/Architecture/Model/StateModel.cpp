/*
 * Stores timed waits as absolute end times on the scene clock.
 */
#include "game/VNCore/Architecture/Model/StateModel.h"

#include "platform/Core/Runtime.h"

namespace Oskelt {

float StateModel::NowTime()
{
    return Platform::Runtime::Exists() ? Platform::Runtime::Current().Clock().TimeSinceSceneLoad() : 0.0f;
}

void StateModel::SetWaitState(float waitDuration, bool canSkip, bool waitInput)
{
    // Zero or less leaves a running wait and its skip flag untouched; at time 10, a duration of 2
    // ends at 12.
    if (waitDuration > 0) {
        IsWait = true;
        WaitTargetTime = NowTime() + waitDuration;
        CanClickToSkip = canSkip;
    }
    IsWaitInput = waitInput;
}

float StateModel::GetWaitTargetTime(float duration)
{
    return NowTime() + duration;
}

void StateModel::ClearState()
{
    IsAutoplay = false;
    IsPaused = false;
    IsFinished = false;
    IsWait = false;
    IsClick = false;
    // No command has run yet; 0 would already name the first one.
    CommandIndex = -1;
    CanContinue = true;
}

}  // namespace Oskelt
