#pragma once
// Tweens of a transform's position, rotation and scale, each bound to the transform (they die
// with it). Per-axis tweens change one component and leave the others to whatever else moves
// them, so tweens of different axes run side by side.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Core/Transform.h"
#include "platform/Tween/Tween.h"

namespace Platform {

class TransformTweens {
public:
    /// Moves the local position to `end`.
    static Tween LocalMove(Transform& transform, glm::vec3 end, float duration, bool snapping = false);
    /// Moves the local position's x to `end`.
    static Tween LocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
    /// Moves the local position's y to `end`.
    static Tween LocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
    /// Moves the local position's z to `end`.
    static Tween LocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);
    /// Moves the world-space position to `end`.
    static Tween Move(Transform& transform, glm::vec3 end, float duration, bool snapping = false);
    /// Turns the local rotation to Euler angles `endDegrees` (Z, then X, then Y), the shortest way.
    static Tween LocalRotate(Transform& transform, glm::vec3 endDegrees, float duration);
    /// Turns the local rotation to `end`, the shortest way.
    static Tween LocalRotateQuaternion(Transform& transform, glm::quat end, float duration);
    /// Scales the local scale to `end`.
    static Tween LocalScale(Transform& transform, glm::vec3 end, float duration);
    /// Scales the local scale's x to `end`.
    static Tween LocalScaleX(Transform& transform, float end, float duration);
    /// Scales the local scale's y to `end`.
    static Tween LocalScaleY(Transform& transform, float end, float duration);
    /// Scales the local scale's z to `end`.
    static Tween LocalScaleZ(Transform& transform, float end, float duration);
};

}  // namespace Platform
