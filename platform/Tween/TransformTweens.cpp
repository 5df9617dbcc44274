/*
 * Makes tweens for a transform's position, rotation and scale by giving Tweens::To a getter, a
 * setter and an end value. Each tween is bound to the transform as its target, which the captured
 * references depend on. The per-axis versions go through the same helpers as the whole-vector ones
 * and differ in the axis constraint.
 */
#include "platform/Tween/TransformTweens.h"

#include "platform/Tween/Tweens.h"

namespace Platform {
namespace {

// The helpers capture the transform by reference; the target binding keeps them from using it
// once it is destroyed.

Tween LocalPosition(Transform& t, glm::vec3 end, float duration, AxisConstraint axis, bool snapping)
{
    // The lambdas refer to the transform itself, so it must stay at the same address while the
    // tween lives. The getter is needed during the tween too, because a constrained step reads the
    // other components from it.
    return Tweens::To([&t] { return t.LocalPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, end,
                      duration)
        .SetTarget(t)
        .SetAxisConstraint(axis)
        .SetSnapping(snapping);
}

Tween LocalScaleOf(Transform& t, glm::vec3 end, float duration, AxisConstraint axis)
{
    return Tweens::To([&t] { return t.LocalScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, end, duration)
        .SetTarget(t)
        .SetAxisConstraint(axis);
}

}  // namespace

Tween TransformTweens::LocalMove(Transform& transform, glm::vec3 end, float duration, bool snapping)
{
    return LocalPosition(transform, end, duration, AxisConstraint::None, snapping);
}

Tween TransformTweens::LocalMoveX(Transform& transform, float end, float duration, bool snapping)
{
    // The zeros are fillers: under the X constraint, y and z are read from the transform at each
    // step and written back unchanged. The Y and Z versions work the same way.
    return LocalPosition(transform, {end, 0, 0}, duration, AxisConstraint::X, snapping);
}

Tween TransformTweens::LocalMoveY(Transform& transform, float end, float duration, bool snapping)
{
    return LocalPosition(transform, {0, end, 0}, duration, AxisConstraint::Y, snapping);
}

Tween TransformTweens::LocalMoveZ(Transform& transform, float end, float duration, bool snapping)
{
    return LocalPosition(transform, {0, 0, end}, duration, AxisConstraint::Z, snapping);
}

Tween TransformTweens::Move(Transform& transform, glm::vec3 end, float duration, bool snapping)
{
    Transform& t = transform;
    // Reads and writes through Position and SetPosition, so the start value and the end are in the
    // same space.
    return Tweens::To([&t] { return t.Position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, end, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TransformTweens::LocalRotate(Transform& transform, glm::vec3 endDegrees, float duration)
{
    // The angles become a single rotation before the tween starts, so whole turns are lost: 370
    // degrees ends like 10 and doesn't spin once around.
    return LocalRotateQuaternion(transform, Transform::EulerToQuaternion(endDegrees), duration);
}

Tween TransformTweens::LocalRotateQuaternion(Transform& transform, glm::quat end, float duration)
{
    Transform& t = transform;
    return Tweens::To([&t] { return t.LocalRotation(); }, [&t](glm::quat q) { t.SetLocalRotation(q); }, end,
                      duration)
        .SetTarget(t);
}

Tween TransformTweens::LocalScale(Transform& transform, glm::vec3 end, float duration)
{
    return LocalScaleOf(transform, end, duration, AxisConstraint::None);
}

Tween TransformTweens::LocalScaleX(Transform& transform, float end, float duration)
{
    // As with the position, only the constrained component of this vector is used.
    return LocalScaleOf(transform, {end, 0, 0}, duration, AxisConstraint::X);
}

Tween TransformTweens::LocalScaleY(Transform& transform, float end, float duration)
{
    return LocalScaleOf(transform, {0, end, 0}, duration, AxisConstraint::Y);
}

Tween TransformTweens::LocalScaleZ(Transform& transform, float end, float duration)
{
    return LocalScaleOf(transform, {0, 0, end}, duration, AxisConstraint::Z);
}

}  // namespace Platform
