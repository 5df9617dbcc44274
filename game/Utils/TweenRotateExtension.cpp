/*
 * Builds tweens that turn a single local Euler axis of a transform. The three public entry points
 * differ only in the axis index they pass to one shared helper, which reads all three angles on a
 * step and writes the whole vector back.
 */
#include "game/Utils/TweenRotateExtension.h"

#include <glm/vec3.hpp>

#include "platform/Core/Transform.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {
namespace {

// `axis` must be 0, 1 or 2: it indexes both the angle vector and the constraint table unchecked.
Platform::Tween RotateAxis(Platform::Transform& target, int axis, float endValue, float duration, bool snapping)
{
    // The reference stays valid for the tween's life: the target binding kills it with the transform.
    Platform::Transform& t = target;
    // The zeros left in the other two components are not targets, because the axis constraint
    // below limits the tween to `axis`.
    glm::vec3 end(0);
    end[axis] = endValue;
    constexpr Platform::AxisConstraint constraints[] = {Platform::AxisConstraint::X, Platform::AxisConstraint::Y,
                                                        Platform::AxisConstraint::Z};
    return Platform::Tweens::To(
               [&t, axis] {
                   glm::vec3 angles = t.LocalEulerAngles();
                   // 270 reads as -90, so a tween to 0 turns 90 degrees instead of 270; exactly
                   // 180 stays 180.
                   if (angles[axis] > 180)
                       angles[axis] -= 360;
                   return angles;
               },
               [&t](glm::vec3 angles) { t.SetLocalEulerAngles(angles); }, end, duration)
        .SetTarget(t)
        .SetAxisConstraint(constraints[axis])
        .SetSnapping(snapping);
}

}  // namespace

Platform::Tween TweenRotateExtension::DOLocalRotateX(Platform::Transform& target, float endValue, float duration,
                                                     bool snapping)
{
    return RotateAxis(target, 0, endValue, duration, snapping);
}

Platform::Tween TweenRotateExtension::DOLocalRotateY(Platform::Transform& target, float endValue, float duration,
                                                     bool snapping)
{
    return RotateAxis(target, 1, endValue, duration, snapping);
}

Platform::Tween TweenRotateExtension::DOLocalRotateZ(Platform::Transform& target, float endValue, float duration,
                                                     bool snapping)
{
    return RotateAxis(target, 2, endValue, duration, snapping);
}

}  // namespace Oskelt
