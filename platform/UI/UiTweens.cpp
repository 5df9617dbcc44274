/*
 * Each function wraps a getter and a setter of one property in a tween and binds it with
 * SetTarget. The lambdas capture the object by reference and do not keep it alive, so that binding
 * is what ties the tween's life to the object's.
 */
#include "platform/UI/UiTweens.h"

#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

Tween UiTweens::Fade(CanvasGroup& group, float end, float duration)
{
    return Tweens::To([&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, end, duration)
        .SetTarget(group);
}

Tween UiTweens::Fade(Graphic& graphic, float end, float duration)
{
    return Tweens::To([&graphic] { return graphic.Alpha(); }, [&graphic](float alpha) { graphic.SetAlpha(alpha); }, end,
                      duration)
        .SetTarget(graphic);
}

Tween UiTweens::ColorTo(Graphic& graphic, Color end, float duration)
{
    // The setter writes the whole colour, alpha included, so a Fade running on the same graphic
    // competes with it for the alpha.
    return Tweens::To([&graphic] { return graphic.GetColor(); }, [&graphic](Color color) { graphic.SetColor(color); },
                      end, duration)
        .SetTarget(graphic);
}

Tween UiTweens::AnchorPos(RectTransform& rect, glm::vec2 end, float duration, bool snapping)
{
    // Writes both axes on each update, so it overrides a single-axis tween running on the same
    // rect.
    return Tweens::To([&rect] { return rect.AnchoredPosition(); },
                      [&rect](glm::vec2 position) { rect.SetAnchoredPosition(position); }, end, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween UiTweens::AnchorPosX(RectTransform& rect, float end, float duration, bool snapping)
{
    // The setter reads y afresh at each write instead of capturing it, so an AnchorPosY tween can
    // run alongside without either undoing the other.
    return Tweens::To([&rect] { return rect.AnchoredPosition().x; },
                      [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }, end, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float end, float duration, bool snapping)
{
    // Mirrors AnchorPosX: x is read at each write and passed back as it stands.
    return Tweens::To([&rect] { return rect.AnchoredPosition().y; },
                      [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }, end, duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

Tween UiTweens::SizeDelta(RectTransform& rect, glm::vec2 end, float duration, bool snapping)
{
    return Tweens::To([&rect] { return rect.SizeDelta(); }, [&rect](glm::vec2 size) { rect.SetSizeDelta(size); }, end,
                      duration)
        .SetTarget(rect)
        .SetSnapping(snapping);
}

}  // namespace Platform
