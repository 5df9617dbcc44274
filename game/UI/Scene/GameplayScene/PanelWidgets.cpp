#include "game/UI/Scene/GameplayScene/PanelWidgets.h"

#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"

namespace Oskelt::PanelWidgets {

Platform::RectTransform* Rect(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size)
{
    Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>(name, parent);
    auto* rect = static_cast<Platform::RectTransform*>(&object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Platform::RectTransform* FullRect(const std::string& name, Platform::Transform* parent)
{
    Platform::RectTransform* rect = Rect(name, parent, {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

Platform::Image* Image(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                       Platform::Color color)
{
    auto* image = Rect(name, parent, position, size)->GetGameObject().AddComponent<Platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Platform::Text* Text(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                     const std::string& content, float fontSize, Platform::Color color,
                     Platform::HorizontalAlignment horizontal, Platform::VerticalAlignment vertical)
{
    auto* text = Rect(name, parent, position, size)->GetGameObject().AddComponent<Platform::Text>();
    text->SetText(content);
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(horizontal, vertical);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace Oskelt::PanelWidgets
