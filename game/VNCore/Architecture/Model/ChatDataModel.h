#pragma once
// The phone chats by ID. Chats are shared with the phone view.

#include <memory>
#include <string>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/SharedData/ChatData.h"

namespace Oskelt {

class ChatDataModel : public IClearStateable {
public:
    /// Chats by ID.
    ChatDictionary Data;

    /// The chat under `id`, created (ID set, no title, no messages) and stored when absent.
    std::shared_ptr<ChatData> GetChatData(const std::string& id);
    /// A new empty dictionary.
    void ClearState() override { Data = ChatDictionary{}; }
};

}  // namespace Oskelt
