#pragma once
// Command base with a duration and how the player may cut it short: a positive Duration makes the
// script wait that long (a click ends it early when CanSkip), WaitInput waits for a click after.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class WaitableCommandBase : public CommandBase {
public:
    /// Seconds the command lasts; the script waits this long when the command waits.
    float Duration = 0;
    /// A click ends the wait early.
    bool CanSkip = true;
    /// After the command, wait for a click (or skip or auto-play) before the next one.
    bool WaitInput = false;

protected:
    /// Asks the playback state for this command's wait (Duration, CanSkip, WaitInput).
    virtual void SetWaitState();

    PLATFORM_RECORD_DERIVED(WaitableCommandBase, CommandBase, Duration, CanSkip, WaitInput)
};

}  // namespace Oskelt
