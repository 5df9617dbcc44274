#pragma once
// A plain timed wait: by default the script holds one second that a click cannot cut short.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class Wait : public CommandBase {
public:
    /// Seconds to hold the script.
    float Duration = 1;
    /// A click ends the wait early.
    bool CanSkip = false;
    /// Wait for a click afterwards.
    bool WaitInput = false;

    /// Sets the wait state (Duration, CanSkip, WaitInput).
    void Execute() override;

    PLATFORM_RECORD_DERIVED(Wait, CommandBase, Duration, CanSkip, WaitInput)
};

}  // namespace Oskelt
