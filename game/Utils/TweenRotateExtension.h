#pragma once
// Tweens of one local rotation axis that start from the signed angle: the axis is read as -180 to
// 180 (350 reads as -10), and the end value is used as given, so 350 -> 10 turns 20 degrees and
// 10 -> 350 turns 340. The other two axes keep the values they have on each step. Each tween is
// bound to its transform and dies with it.

#include "platform/Tween/Tween.h"

namespace Platform {
class Transform;
}

namespace Oskelt {

class TweenRotateExtension {
public:
    /// Turns the local Euler angle x to `endValue` degrees over `duration` seconds.
    static Platform::Tween DOLocalRotateX(Platform::Transform& target, float endValue, float duration, bool snapping);
    /// Turns the local Euler angle y to `endValue` degrees over `duration` seconds.
    static Platform::Tween DOLocalRotateY(Platform::Transform& target, float endValue, float duration, bool snapping);
    /// Turns the local Euler angle z to `endValue` degrees over `duration` seconds.
    static Platform::Tween DOLocalRotateZ(Platform::Transform& target, float endValue, float duration, bool snapping);
};

}  // namespace Oskelt
