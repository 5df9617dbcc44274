#pragma once
// End of a conditional block: only a marker for the searches of If and Else.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class EndIf : public CommandBase {
public:
    /// Does nothing.
    void Execute() override {}

    PLATFORM_RECORD_DERIVED(EndIf, CommandBase)
};

}  // namespace Oskelt
