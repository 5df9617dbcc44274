#pragma once
// Hides the full-screen overlay and makes the normal dialog box active again.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class HideSundrel : public CommandBase {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(HideSundrel, CommandBase)
};

}  // namespace Oskelt
