#pragma once
// Start of the branch taken when the matching If is false. Reached in the normal flow only at the
// end of the first branch, so executing it skips to the block's EndIf.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class Else : public CommandBase {
public:
    /// Skips the else-branch: the block's EndIf runs next.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(Else, CommandBase)
};

}  // namespace Oskelt
