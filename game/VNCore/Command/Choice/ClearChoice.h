#pragma once
// Empties the pending choice list.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class ClearChoice : public CommandBase {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(ClearChoice, CommandBase)
};

}  // namespace Oskelt
