#pragma once
// Shows the full-screen overlay and makes its dialog box the active one.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class ShowSundrel : public CommandBase {
public:
    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(ShowSundrel, CommandBase)
};

}  // namespace Oskelt
