#pragma once
// Shows a chat of the phone, creating it when new; the chat takes this command's title.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class OpenChat : public CommandBase {
public:
    /// Chat key.
    Platform::NullableString ID;
    /// The chat's title shown in the view.
    Platform::NullableString Name;

    /// Finds or creates the chat, renames it and makes it the phone's current chat.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(OpenChat, CommandBase, ID, Name)
};

}  // namespace Oskelt
