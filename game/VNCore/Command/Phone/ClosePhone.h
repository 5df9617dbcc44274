#pragma once
// Halts the story until the phone's close button is pressed.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class ClosePhone : public CommandBase, public CommandBase::IEndable {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

    PLATFORM_RECORD_DERIVED(ClosePhone, CommandBase)
};

}  // namespace Oskelt
