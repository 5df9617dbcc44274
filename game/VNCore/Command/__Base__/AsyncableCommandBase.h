#pragma once
// A waitable command that may run in the background: with IsAsync the script goes on at once and
// the player ends the command when its Duration is over (or a WaitAsyncCommand ends it early).
// Execute() calls SetWaitState() once its changes have started.

#include "game/VNCore/Command/__Base__/WaitableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AsyncableCommandBase : public WaitableCommandBase, public CommandBase::IEndable {
public:
    /// Run in the background for Duration instead of holding the script.
    bool IsAsync = false;
    /// Tag by which a WaitAsyncCommand waits for or ends background commands.
    Platform::NullableString AsyncToken;

    /// Finishes the command's effect at once.
    void End() override = 0;

protected:
    /// With IsAsync hands the command to the script player's background list, else sets the wait.
    void SetWaitState() override;

    PLATFORM_RECORD_DERIVED(AsyncableCommandBase, WaitableCommandBase, IsAsync, AsyncToken)
};

}  // namespace Oskelt
