#pragma once
// Opens the phone panel (a half-second wait no click shortens).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class OpenPhone : public CommandBase {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(OpenPhone, CommandBase)
};

}  // namespace Oskelt
