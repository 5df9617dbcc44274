#pragma once
// Waits at most MaxWaitTime for the background commands tagged AsyncToken (all of them when it
// is null), then ends those still running. With the default MaxWaitTime 0 it holds nothing and
// ends them at once.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class WaitAsyncCommand : public CommandBase, public CommandBase::IEndable {
public:
    /// Tag of the background commands to wait for; null: all of them.
    Platform::NullableString AsyncToken;
    /// A click ends the wait early.
    bool CanSkip = false;
    /// Wait for a click afterwards.
    bool WaitInput = false;
    /// The longest wait, seconds.
    float MaxWaitTime = 0;

    /// Waits the smaller of MaxWaitTime and the longest remaining time of the matching commands.
    void Execute() override;
    /// Ends the matching background commands and logs how many.
    void End() override;

    PLATFORM_RECORD_DERIVED(WaitAsyncCommand, CommandBase, AsyncToken, CanSkip, WaitInput, MaxWaitTime)
};

}  // namespace Oskelt
