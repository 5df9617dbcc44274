#pragma once
// Halts the story until the phone's close button is pressed, then closes the phone.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class ClosePhone : public CommandBase, public CommandBase::IEndable {
public:
    /// Halts the story and shows the close button.
    void Execute() override;
    /// The close button (or the replay): the story goes on and the phone fades out. Acts once per
    /// Execute, so a late press cannot release a later halt.
    void End() override;

    PLATFORM_RECORD_DERIVED(ClosePhone, CommandBase)

private:
    bool m_IsWaiting = false;
};

}  // namespace Oskelt
