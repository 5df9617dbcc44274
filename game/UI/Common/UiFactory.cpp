#include "game/UI/Common/UiFactory.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/Log.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/UI/InputField.h"
#include "platform/UI/RectMask.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Oskelt::UiFactory {

using namespace Platform;

Canvas* RootCanvas(const std::string& name, int sortOrder, Transform* parent)
{
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->ReferenceResolution = c_ReferenceSize;
    scaler->MatchWidthOrHeight = 0.5f;
    return canvas;
}

RectTransform* Rect(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size)
{
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rect = static_cast<RectTransform*>(&object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* Stretch(const std::string& name, Transform* parent)
{
    RectTransform* rect = Rect(name, parent, {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

Image* Panel(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, Color color)
{
    auto* image = Rect(name, parent, position, size)->GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Text* Label(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, const std::string& text,
            float fontSize, Color color, HorizontalAlignment alignment)
{
    auto* label = Rect(name, parent, position, size)->GetGameObject().AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment, VerticalAlignment::Middle);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

ButtonEx* Button(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, Color color,
                 const std::string& caption, float fontSize)
{
    Image* back = Panel(name, parent, position, size, color);
    auto* button = back->GetGameObject().AddComponent<ButtonEx>();
    button->SetTargetGraphic(back);
    if (!caption.empty())
        Label("Caption", &back->GetTransform(), {0, 0}, size, caption, fontSize, Rgb(255, 255, 255));
    return button;
}

InputField* Field(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, float fontSize,
                  const std::string& placeholder)
{
    Image* back = Panel(name, parent, position, size, Rgb(255, 255, 255, 230));
    auto* field = back->GetGameObject().AddComponent<InputField>();
    RectTransform* hintRect = Stretch("Placeholder", &back->GetTransform());
    hintRect->SetSizeDelta({-24, -12});
    auto* hint = hintRect->GetGameObject().AddComponent<Text>();
    hint->SetFontSize(fontSize);
    hint->SetColor(Rgb(150, 144, 170));
    hint->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    hint->SetRaycastTarget(false);
    hint->SetText(placeholder);
    RectTransform* textRect = Stretch("Text", &back->GetTransform());
    textRect->SetSizeDelta({-24, -12});
    auto* text = textRect->GetGameObject().AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(Rgb(40, 34, 56));
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

ScrollViewEx* VerticalScroll(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size,
                             RectTransform*& content)
{
    Image* viewport = Panel(name, parent, position, size, Rgb(255, 255, 255, 0));
    viewport->GetGameObject().AddComponent<RectMask>();
    auto* scroll = viewport->GetGameObject().AddComponent<ScrollViewEx>();
    content = Rect("Content", &viewport->GetTransform(), {0, 0}, {size.x, size.y});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->Horizontal = false;
    scroll->MovementType = ScrollMovementType::Clamped;
    scroll->ScrollSensitivity = 60;
    scroll->SetContent(content);
    return scroll;
}

std::shared_ptr<Sprite> Picture(const std::string& path)
{
    try {
        return ResourcesManager::GetSprite(path);
    } catch (const std::exception& error) {
        Log::Warning("加载 " + path + " 失败: " + error.what());
        return nullptr;
    }
}

CanvasGroup* Group(RectTransform& rect, float alpha)
{
    auto* group = rect.GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(alpha);
    return group;
}

}  // namespace Oskelt::UiFactory
