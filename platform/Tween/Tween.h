#pragma once
// A handle to one tween of a value. Made by Tweens::To (and the transform helpers); settings
// chain: Tweens::To(get, set, 1.0f, 0.5f).SetEase(EaseType::InQuad).SetId(token).

#include <memory>

#include "platform/Tween/AnimationCurve.h"
#include "platform/Tween/AxisConstraint.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/TweenHandle.h"

namespace Platform {

class Tweens;
class Sequence;

class Tween final : public TweenHandle<Tween> {
public:
    /// An empty handle: inactive.
    Tween() = default;

    /// Eases by number with the family's default parameters.
    Tween& SetEase(EaseType type);
    /// Eases by number with an explicit overshoot, amplitude or flash count.
    Tween& SetEase(EaseType type, float overshootOrAmplitude);
    /// Eases by number with explicit parameters.
    Tween& SetEase(EaseType type, float overshootOrAmplitude, float period);
    /// Eases by a curve run from time 0 to its last key over each loop.
    Tween& SetEase(const AnimationCurve& curve);
    /// Rounds the tweened values to whole numbers.
    Tween& SetSnapping(bool snapping = true);
    /// Tweens one component of a vector only.
    Tween& SetAxisConstraint(AxisConstraint axis);

private:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(const std::shared_ptr<Detail::TweenNode>& node) : TweenHandle(node) {}
};

}  // namespace Platform
