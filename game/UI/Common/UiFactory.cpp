/*
 * Creates UI objects with their components already set up, so that screens can be assembled from
 * short calls. The builders stack: Rect makes the object and places it, Stretch and Panel build on
 * Rect, and buttons, fields and scroll views build on Panel. Whether a piece takes the pointer is
 * decided here too, with purely visual pieces switched off as raycast targets. The returned
 * pointers are for further wiring.
 */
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
    // Weighs width and height equally, so a screen of another shape is not scaled by one side
    // alone.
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
    // With the anchors on the parent's corners, the size delta is added to the parent's size, so
    // the zero set by Rect means an exact fill, also after the parent is resized.
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}

Image* Panel(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, Color color)
{
    auto* image = Rect(name, parent, position, size)->GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

Image* Decoration(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, Color color)
{
    Image* image = Panel(name, parent, position, size, color);
    // Panel leaves the raycast setting alone, so it is turned off here; otherwise a bar laid over
    // a button could take its clicks.
    image->SetRaycastTarget(false);
    return image;
}

Image* Backdrop(const std::string& name, Transform* parent, Color color)
{
    auto* image = Stretch(name, parent)->GetGameObject().AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Text* Label(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, const std::string& text,
            float fontSize, Color color, HorizontalAlignment alignment, VerticalAlignment vertical)
{
    auto* label = Rect(name, parent, position, size)->GetGameObject().AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment, vertical);
    // Keeps a caption from catching the click meant for the button beneath it.
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

ButtonEx* Button(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, Color color,
                 const std::string& caption, float fontSize, Color captionColor)
{
    Image* back = Panel(name, parent, position, size, color);
    auto* button = back->GetGameObject().AddComponent<ButtonEx>();
    // The button uses the same image that forms its background as its target graphic.
    button->SetTargetGraphic(back);
    // Skipping the label lets a caller add a caption of its own and keep the pointer to it.
    if (!caption.empty())
        Label("Caption", &back->GetTransform(), {0, 0}, size, caption, fontSize, captionColor);
    return button;
}

namespace {

// A line of text over the whole of a field, inset from its edges.
Text* FieldLine(const std::string& name, Transform* field, float fontSize, Color color)
{
    RectTransform* rect = Stretch(name, field);
    // On a stretched rectangle a negative delta shrinks it: 24 less in width and 12 in height, so
    // a 400 x 60 field gets a 376 x 48 line.
    rect->SetSizeDelta({-24, -12});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

InputField* Field(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size, float fontSize,
                  const std::string& placeholder)
{
    Image* back = Panel(name, parent, position, size, Rgb(255, 255, 255, 230));
    auto* field = back->GetGameObject().AddComponent<InputField>();
    // Hint and text come from the same helper with the same font size, so typed text appears
    // exactly where the hint stood.
    Text* hint = FieldLine("Placeholder", &back->GetTransform(), fontSize, Rgb(150, 144, 170));
    hint->SetText(placeholder);
    Text* text = FieldLine("Text", &back->GetTransform(), fontSize, Rgb(40, 34, 56));
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

ScrollViewEx* VerticalScroll(const std::string& name, Transform* parent, glm::vec2 position, glm::vec2 size,
                             RectTransform*& content)
{
    // Alpha 0 keeps the view itself unseen, yet its image is not taken out of pointer hits as
    // Decoration and Backdrop do.
    Image* viewport = Panel(name, parent, position, size, Rgb(255, 255, 255, 0));
    viewport->GetGameObject().AddComponent<RectMask>();
    auto* scroll = viewport->GetGameObject().AddComponent<ScrollViewEx>();
    // Starts as large as the view, so there is nothing to scroll until the content is made taller.
    content = Rect("Content", &viewport->GetTransform(), {0, 0}, {size.x, size.y});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With anchor and pivot both on the top edge, added height grows downwards: content of 1000 in
    // a view of 600 keeps its top in place and hangs 400 below.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->Horizontal = false;
    // Stops the content at its ends instead of letting it be pulled past them.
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
        // A picture that fails to load becomes null, so one bad path does not abort the building
        // of a screen; callers have to check for it.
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
