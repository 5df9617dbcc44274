#pragma once
// Opens the phone panel; the script waits half a second, a wait no click shortens.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class OpenPhone : public CommandBase {
public:
    /// Waits 0.5 s (no click) and fades the phone in.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(OpenPhone, CommandBase)
};

}  // namespace Oskelt
