#pragma once
// Halts the story and shows the pending options; the pick is saved with the game.

#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNCore/SharedData/Choice.h"

namespace Oskelt {

class ShowChoice : public PersistentCommandBase, public CommandBase::IEndable {
public:
    /// Halts the script and shows the pending options.
    void Execute() override;
    /// In a silent replay: repeats the stored pick (nothing at the replay's own target).
    void End() override;
    /// Carries out a picked option: closes the list, records it (unless replaying), lets the
    /// script go on and runs the option's action.
    void DoChoice(const Choice& choice);

    PLATFORM_RECORD_DERIVED(ShowChoice, PersistentCommandBase)
};

}  // namespace Oskelt
