#pragma once
// Runs the split-screen transition of two outputs (a wait of two seconds).

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class StartSplitScreen : public CommandBase, public CommandBase::IEndable {
public:
    /// Output that slides to the left half.
    Platform::NullableString OutputLeftKey;
    /// Output that slides to the right half.
    Platform::NullableString OutputRightKey;
    /// A click ends the two-second wait early.
    bool CanSkip = true;

    /// Defaults as declared; draws the completion token.
    /// How long the transition holds the script.
    static constexpr float c_WaitSeconds = 2;

    StartSplitScreen();

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(StartSplitScreen, CommandBase, OutputLeftKey, OutputRightKey, CanSkip)
};

}  // namespace Oskelt
