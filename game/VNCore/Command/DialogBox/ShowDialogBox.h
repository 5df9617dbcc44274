#pragma once
// Fades the active dialog box's backdrop in (its wait fields do nothing).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"

namespace Oskelt {

class ShowDialogBox : public AsyncableCommandBase {
public:
    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

    PLATFORM_RECORD_DERIVED(ShowDialogBox, AsyncableCommandBase)
};

}  // namespace Oskelt
