#pragma once
// One row of the phone's list of chats: the chat's title; a click opens the chat.

#include <memory>

#include "game/VNCore/SharedData/ChatData.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class RectTransform;
class Text;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;

class FriendShowerController : public Platform::Component {
public:
    /// Hands the row its parts.
    void SetSceneData(Platform::RectTransform* transformCache, Platform::Text* nameText, ButtonEx* button);
    /// Shows `chatData`.
    void Init(std::shared_ptr<ChatData> chatData);
    /// The row's rectangle.
    Platform::RectTransform* TransformCache() const { return m_TransformCache.Get(); }
    /// The chat shown.
    const std::shared_ptr<ChatData>& Data() const { return m_Data; }
    /// A click: the chat view shows this row's chat.
    void Open();

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::RectTransform> m_TransformCache;
    Platform::Ref<Platform::Text> m_NameText;
    Platform::Ref<ButtonEx> m_Button;
    std::shared_ptr<ChatData> m_Data;
    bool m_Wired = false;
};

}  // namespace Oskelt
