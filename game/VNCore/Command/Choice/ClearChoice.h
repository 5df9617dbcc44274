#pragma once
// Empties the pending choice list.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class ClearChoice : public CommandBase {
public:
    /// Empties the pending choice list.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(ClearChoice, CommandBase)
};

}  // namespace Oskelt
