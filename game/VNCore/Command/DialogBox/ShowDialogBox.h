#pragma once
// Fades the active dialog box's backdrop in (its wait fields do nothing).

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"

namespace Oskelt {

class ShowDialogBox : public AsyncableCommandBase {
public:
    /// Fades the active dialog box's backdrop in; the script goes on at once.
    void Execute() override;
    /// Nothing to finish.
    void End() override;

    PLATFORM_RECORD_DERIVED(ShowDialogBox, AsyncableCommandBase)
};

}  // namespace Oskelt
