#pragma once
// One phone chat: its key, its displayed title and its messages, oldest first.

#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/SharedData/MessageData.h"
#include "platform/Json/Dictionary.h"
#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct ChatData {
    /// The chat's key.
    Platform::NullableString ID;
    /// The title shown for the chat.
    Platform::NullableString Name;
    /// Messages, oldest first.
    std::vector<std::shared_ptr<MessageData>> Messages;

    /// A deep copy: a new chat with copies of the messages.
    std::shared_ptr<ChatData> Clone() const;

    PLATFORM_RECORD(ChatData, ID, Name, Messages)
};

/// Chats by ID.
using ChatDictionary = Platform::Dictionary<std::string, std::shared_ptr<ChatData>>;

/// A deep copy of `chats`: new chat objects, each with its own copies of the messages.
ChatDictionary CloneChats(const ChatDictionary& chats);

}  // namespace Oskelt
