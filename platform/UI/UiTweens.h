#pragma once
// Tweens of UI values, each bound to the object it changes (it dies with it): a canvas group's
// alpha, a graphic's colour or alpha, a rect transform's anchored position and size.

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Tween/Tween.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
public:
    /// Fades a canvas group's alpha to `end`.
    static Tween Fade(CanvasGroup& group, float end, float duration);
    /// Fades a graphic's colour alpha to `end`.
    static Tween Fade(Graphic& graphic, float end, float duration);
    /// Turns a graphic's colour to `end`, channel by channel.
    static Tween ColorTo(Graphic& graphic, Color end, float duration);
    /// Moves the anchored position to `end`.
    static Tween AnchorPos(RectTransform& rect, glm::vec2 end, float duration, bool snapping = false);
    /// Moves the anchored position's x to `end`.
    static Tween AnchorPosX(RectTransform& rect, float end, float duration, bool snapping = false);
    /// Moves the anchored position's y to `end`.
    static Tween AnchorPosY(RectTransform& rect, float end, float duration, bool snapping = false);
    /// Changes the size delta to `end`.
    static Tween SizeDelta(RectTransform& rect, glm::vec2 end, float duration, bool snapping = false);
};

}  // namespace Platform
