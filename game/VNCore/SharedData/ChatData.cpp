/*
 * Copies chats level by level into new objects, so later edits to a copy's messages leave the
 * source untouched; a null chat or message stays null in its place.
 */
#include "game/VNCore/SharedData/ChatData.h"

namespace Oskelt {

std::shared_ptr<ChatData> ChatData::Clone() const
{
    auto copy = std::make_shared<ChatData>();
    copy->ID = ID;
    copy->Name = Name;
    copy->Messages.reserve(Messages.size());
    for (const auto& message : Messages)
        copy->Messages.push_back(message ? std::make_shared<MessageData>(*message) : nullptr);
    return copy;
}

ChatDictionary CloneChats(const ChatDictionary& chats)
{
    ChatDictionary copy;
    for (const auto& [id, chat] : chats)
        copy.Set(id, chat ? chat->Clone() : nullptr);
    return copy;
}

}  // namespace Oskelt
