#pragma once
// One chat bubble: avatar, name, title badge and text, mirrored for the player's own messages.
// A new message slides in from 50 units to the left while it fades in, following its FadeInValue.

#include <memory>

#include "game/VNCore/SharedData/MessageData.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Oskelt {

class PhoneMessageController : public Platform::Component {
public:
    /// Horizontal positions in other people's messages (the player's own use 225, 175 − the text's
    /// width and 190).
    static constexpr float c_AvatarPosX = -225;
    static constexpr float c_ContentPosX = -175;
    static constexpr float c_ContentBackGroundPosX = -190;
    /// Width the title badge is measured in.
    static constexpr float c_TitleMeasureWidth = 1000;
    /// Width shared by the name and the badges beside it.
    static constexpr float c_NameWidth = 360;

    /// What the bubble template gives the controller.
    struct SceneData {
        Platform::Ref<Platform::RectTransform> TransformCache;
        Platform::Ref<Platform::CanvasGroup> MessageCanvasGroup;
        Platform::Ref<Platform::Image> AvatarImage;
        Platform::Ref<Platform::RectTransform> ContentBackGroundRectTransform;
        Platform::Ref<Platform::Text> NameText;
        Platform::Ref<Platform::Text> ContentText;
        Platform::Ref<Platform::Text> TitleText;
        Platform::Ref<Platform::Image> TitleBackGroundImage;
    };

    /// Hands the bubble its parts.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }
    /// The bubble's rectangle.
    Platform::RectTransform* TransformCache() const { return m_Data.TransformCache.Get(); }
    /// The parts (tests and layout checks).
    const SceneData& Parts() const { return m_Data; }

    /// Shows `data` (laid out again only when it is another message than the one shown).
    void Render(const std::shared_ptr<MessageData>& data);
    /// The message shown (null when none).
    const std::shared_ptr<MessageData>& CurrentData() const { return m_CurrentData; }

protected:
    void Update() override;

private:
    void ApplyFade();

    SceneData m_Data;
    std::shared_ptr<MessageData> m_CurrentData;
};

}  // namespace Oskelt
