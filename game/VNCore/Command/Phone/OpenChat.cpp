/*
 * Fetches the chat by ID, retitles it and passes it to the chat controller.
 */
#include "game/VNCore/Command/Phone/OpenChat.h"

#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

void OpenChat::Execute()
{
    std::shared_ptr<ChatData> chat = Get<ChatDataModel>().GetChatData(ID.ValueOrEmpty());
    // Overwrites the title on every opening, before Init receives the chat.
    chat->Name = Name;
    VNCore::Log("OpenChat " + ID.ValueOrEmpty() + ": " + Platform::FormatInt(static_cast<int>(chat->Messages.size())) +
                " 条消息");
    Get<IPhoneChatController>().Init(chat);
}

}  // namespace Oskelt
