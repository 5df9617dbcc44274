#pragma once
// Removes a screen output at once.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveOutput : public CommandBase {
public:
    /// Output to remove.
    Platform::NullableString OutputKey;

    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveOutput, CommandBase, OutputKey)
};

}  // namespace Oskelt
