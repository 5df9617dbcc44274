#pragma once
// Runs the split-screen transition of two outputs (a wait of two seconds).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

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
    StartSplitScreen();

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(StartSplitScreen, CommandBase, OutputLeftKey, OutputRightKey, CanSkip)
};

}  // namespace Oskelt
