#pragma once
// Fades the active dialog box's backdrop out (its wait fields do nothing).

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"

namespace Oskelt {

class HideDialogBox : public AsyncableCommandBase {
public:
    /// Fades the active dialog box's backdrop out; the script goes on at once.
    void Execute() override;
    /// Nothing to finish.
    void End() override;

    PLATFORM_RECORD_DERIVED(HideDialogBox, AsyncableCommandBase)
};

}  // namespace Oskelt
