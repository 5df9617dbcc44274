/*
 * Builds the shared pieces of the story panels, mostly by forwarding to UiFactory and then adding
 * the component or setting a panel needs. FadingRoot and FadeOutThenHide are two ends of one
 * cycle: the root starts transparent, its owner fades it in, and FadeOutThenHide fades it out and
 * deactivates the object. Both ends act on the same canvas group, so whoever reopens a panel must
 * first kill that group's tweens, or a pending hide will still switch it off.
 */
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"

#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt::PanelWidgets {

Platform::RectTransform* Rect(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size)
{
    return UiFactory::Rect(name, parent, position, size);
}

Platform::RectTransform* FullRect(const std::string& name, Platform::Transform* parent)
{
    return UiFactory::Stretch(name, parent);
}

Platform::Image* Image(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                       Platform::Color color)
{
    return UiFactory::Decoration(name, parent, position, size, color);
}

Platform::Text* Text(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size,
                     const std::string& content, float fontSize, Platform::Color color,
                     Platform::HorizontalAlignment horizontal, Platform::VerticalAlignment vertical)
{
    return UiFactory::Label(name, parent, position, size, content, fontSize, color, horizontal, vertical);
}

Platform::CanvasGroup* FadingRoot(const std::string& name, Platform::Transform* parent)
{
    auto* group = FullRect(name, parent)->GetGameObject().AddComponent<Platform::CanvasGroup>();
    group->SetAlpha(0);
    return group;
}

Platform::Image* Shade(Platform::Transform* parent, Platform::Color color)
{
    Platform::Image* shade = UiFactory::Backdrop("Shade", parent, color);
    // Without this, clicks would pass through the shade to whatever lies below.
    shade->SetRaycastTarget(true);
    return shade;
}

Platform::RawImage* BlurBackdrop(Platform::Transform* parent)
{
    return FullRect("BlurBackGround", parent)->GetGameObject().AddComponent<Platform::RawImage>();
}

ScrollList VerticalScrollList(const std::string& name, Platform::Transform* parent, glm::vec2 position, glm::vec2 size)
{
    Platform::RectTransform* viewport = Rect(name, parent, position, size);
    viewport->GetGameObject().AddComponent<Platform::RectMask>();
    // An invisible graphic, so that drags and wheel turns anywhere in the view reach the list.
    viewport->GetGameObject().AddComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    auto* scroll = viewport->GetGameObject().AddComponent<ScrollViewEx>();
    scroll->Horizontal = false;
    Platform::RectTransform* content = Rect("Content", viewport, {0, 0}, {0, 0});
    // Anchored along the viewport's whole top edge, so a width of 0 in the size delta means
    // exactly as wide as the viewport. Code that sets the height should keep that x value.
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height extends the content downwards and leaves
    // the top in place, and a positive y position is the distance scrolled down.
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    return {scroll, content};
}

Platform::Text* MeasureText(Platform::Transform* parent, float width, float fontSize)
{
    Platform::Text* text = Text("MeasureText", parent, {0, 0}, {width, 100}, "", fontSize, c_Text,
                                Platform::HorizontalAlignment::Left, Platform::VerticalAlignment::Top);
    // Wrapping makes the measured height count the lines a long text breaks into at this width.
    text->SetWordWrap(true);
    // Disabled so that it is never drawn; it only serves for measuring.
    text->SetEnabled(false);
    return text;
}

void FadeOutThenHide(Platform::CanvasGroup* group, Platform::GameObject* root, float duration,
                     std::function<void()> afterHidden)
{
    // Held as a Ref because the root may be destroyed during the fade. In that case the
    // deactivation is skipped, but afterHidden still runs.
    const Platform::Ref<Platform::GameObject> target(root);
    auto hide = [target, afterHidden = std::move(afterHidden)] {
        if (target)
            target->SetActive(false);
        if (afterHidden)
            afterHidden();
    };
    // With no group to fade, the hide runs before this function returns, so callers must have
    // their own state settled before the call.
    if (group == nullptr) {
        hide();
        return;
    }
    // Stops a fade-in still running, which would otherwise pull the opacity the other way.
    Platform::Tweens::KillTarget(*group);
    Platform::UiTweens::Fade(*group, 0, duration).OnComplete(std::move(hide));
}

}  // namespace Oskelt::PanelWidgets
