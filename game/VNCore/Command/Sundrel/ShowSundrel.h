#pragma once
// Shows the full-screen overlay and makes its dialog box the active one.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class ShowSundrel : public CommandBase {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(ShowSundrel, CommandBase)
};

}  // namespace Oskelt
