/*
 * Holds one chat and passes it to the PhoneChatController when its button is clicked; Init can
 * give the same row another chat later.
 */
#include "game/UI/Scene/GameplayScene/Phone/FriendShowerController.h"

#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/Log.h"
#include "platform/UI/Text.h"

namespace Oskelt {

void FriendShowerController::SetSceneData(Platform::RectTransform* transformCache, Platform::Text* nameText, ButtonEx* button)
{
    m_TransformCache = transformCache;
    m_NameText = nameText;
    m_Button = button;
}

void FriendShowerController::Awake()
{
    if (m_Wired || !m_Button)
        return;
    // Set only once a button exists, so a call without one can be followed by one that wires it,
    // while a further call adds no second click handler.
    m_Wired = true;
    const Platform::Ref<FriendShowerController> self(this);
    m_Button->OnClick.Subscribe([self] {
        if (self)
            self->Open();
    });
}

void FriendShowerController::Init(std::shared_ptr<ChatData> chatData)
{
    m_Data = std::move(chatData);
    Platform::Log::Info("Initializing FriendShowerController with chat data ID: " + (m_Data ? m_Data->ID.ValueOrEmpty() : ""));
    if (m_NameText)
        m_NameText->SetText(m_Data ? m_Data->Name.ValueOrEmpty() : "");
}

void FriendShowerController::Open()
{
    // m_Data is read at the click, so a reused row opens the chat it was given last; without a
    // chat or a chat view the click does nothing.
    if (PhoneChatController* view = PhoneChatController::Instance(); view != nullptr && m_Data)
        view->Init(m_Data);
}

}  // namespace Oskelt
