#pragma once
// Hides the full-screen overlay and makes the normal dialog box active again.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class HideSundrel : public CommandBase {
public:
    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(HideSundrel, CommandBase)
};

}  // namespace Oskelt
