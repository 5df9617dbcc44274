/*
 * Delays a chat message by a typing pause. Execute only starts the wait; the message is created
 * and handed to the chat controller in End, so nothing appears before then.
 */
#include "game/VNCore/Command/Phone/AddMessage.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IPhoneManager.h"
#include "platform/Strings/Utf16.h"

namespace Oskelt {

std::string AddMessage::AvatarPath(const Platform::NullableString& avatarFileName, const Platform::NullableString& name)
{
    return "Avatar/" + (avatarFileName.ValueOrEmpty().empty() ? name.ValueOrEmpty() : avatarFileName.ValueOrEmpty());
}

void AddMessage::Preload() { ResourcesManager::PreloadSprite(AvatarPath(AvatarFileName, Name)); }

void AddMessage::Execute()
{
    // Ten units give 3 s and empty text gives 0 s; a character stored as a surrogate pair counts
    // twice, 0.6 s.
    const float pause = static_cast<float>(Platform::Utf16Length(Content.ValueOrEmpty())) * c_TypingTime;
    Get<StateModel>().SetWaitState(pause, true, false);
}

void AddMessage::End()
{
    auto message = std::make_shared<MessageData>();
    message->IsSendMyself = IsSendMyself;
    message->Name = Name;
    message->Title = Title;
    message->AvatarFileName = AvatarFileName;
    message->Content = Content;
    message->FadeInValue = 1;
    Get<IPhoneChatController>().AddMessage(std::move(message));
}

}  // namespace Oskelt
