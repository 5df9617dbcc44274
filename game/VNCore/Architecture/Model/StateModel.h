#pragma once
// The playback state shared by the script player, the commands and the gameplay host. All times
// are seconds of scaled time since the gameplay scene was loaded.

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"

namespace Oskelt {

class StateModel : public IClearStateable {
public:
    /// Auto-play is on.
    bool IsAutoplay = false;
    /// Skipping is on (kept by a reset).
    bool IsSkip = false;
    /// The script player does nothing while true.
    bool IsPaused = false;
    /// The script has ended.
    bool IsFinished = false;
    /// A timed wait is running.
    bool IsWait = false;
    /// When the timed wait ends.
    float WaitTargetTime = 0;
    /// A click ends the timed wait early.
    bool CanClickToSkip = false;
    /// The script player may go on (false while a command holds the script).
    bool CanContinue = true;
    /// The current command waits for the player before the next one.
    bool IsWaitInput = false;
    /// Index of the command executed last.
    int CommandIndex = -1;
    /// Index up to which a load replays.
    int LoadTargetIndex = 0;
    /// The script is being replayed silently.
    bool IsLoading = false;
    /// A click arrived this frame.
    bool IsClick = false;

    /// The scaled time since the gameplay scene was loaded (0 when no platform core runs).
    static float NowTime();
    /// A positive duration starts a timed wait; in every case sets IsWaitInput.
    void SetWaitState(float waitDuration, bool canSkip, bool waitInput);
    /// NowTime() + duration.
    static float GetWaitTargetTime(float duration);

    /// Not paused, not finished, no wait or click, may continue, CommandIndex -1, auto-play off.
    void ClearState() override;
};

}  // namespace Oskelt
