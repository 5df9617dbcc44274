#pragma once
// Shows a chat of the phone, creating it when new.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class OpenChat : public CommandBase {
public:
    /// Chat key.
    Platform::NullableString ID;
    /// The chat's title shown in the view.
    Platform::NullableString Name;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(OpenChat, CommandBase, ID, Name)
};

}  // namespace Oskelt
