/*
 * Finds a chat by ID or creates it on first request, so the result is never null.
 */
#include "game/VNCore/Architecture/Model/ChatDataModel.h"

namespace Oskelt {

std::shared_ptr<ChatData> ChatDataModel::GetChatData(const std::string& id)
{
    // A null stored under the ID counts as absent and is replaced.
    if (auto* found = Data.Find(id); found != nullptr && *found != nullptr)
        return *found;
    auto chat = std::make_shared<ChatData>();
    chat->ID = id;
    Data.Set(id, chat);
    return chat;
}

}  // namespace Oskelt
