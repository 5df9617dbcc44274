#pragma once
// Halts the story and shows the pending options; the pick is saved with the game.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"

namespace Oskelt {

class ShowChoice : public PersistentCommandBase, public CommandBase::IEndable {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

    PLATFORM_RECORD_DERIVED(ShowChoice, PersistentCommandBase)
};

}  // namespace Oskelt
