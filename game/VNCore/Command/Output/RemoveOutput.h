#pragma once
// Removes a screen output at once.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveOutput : public CommandBase {
public:
    /// Output to remove.
    Platform::NullableString OutputKey;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveOutput, CommandBase, OutputKey)
};

}  // namespace Oskelt
