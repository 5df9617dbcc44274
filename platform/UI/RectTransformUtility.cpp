/*
 * Maps between a UI object's space and screen pixels. LocalToScreen chains the object's world
 * matrix, the root canvas's inverse and the canvas's screen matrix; ScreenToLocal inverts such a
 * matrix, and the point and containment queries build on both.
 */
#include "platform/UI/RectTransformUtility.h"

#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"

namespace Platform {

glm::mat4 RectTransformUtility::LocalToScreen(const RectTransform& rect)
{
    Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return glm::mat4(1);
    canvas = canvas->RootCanvas();
    const Transform& root = canvas->GetTransform();
    return canvas->CanvasToScreen() * root.WorldToLocalMatrix() * rect.LocalToWorldMatrix();
}

bool RectTransformUtility::ScreenToLocal(const glm::mat4& localToScreen, glm::vec2 screenPoint, glm::vec2& localPoint)
{
    const glm::mat4 inverse = glm::inverse(localToScreen);
    const glm::vec3 origin(inverse * glm::vec4(screenPoint, 0, 1));
    // With w at 0 the translation drops out, leaving the direction of the line of sight.
    const glm::vec3 along(inverse * glm::vec4(0, 0, 1, 0));
    glm::vec3 point = origin;
    if (origin.z != 0) {
        if (std::abs(along.z) < 1e-12f)
            return false;
        // Slides along the line to z = 0: from z 6 with a direction z of 2, it goes back three
        // steps.
        point = origin - along * (origin.z / along.z);
    }
    // A matrix with no inverse, from a zero scale for instance, can give infinities or NaN;
    // localPoint then stays unwritten.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return false;
    localPoint = glm::vec2(point);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              glm::vec2& localPoint)
{
    return ScreenToLocal(LocalToScreen(rect), screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint)
{
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.Rect().Contains(local);
}

}  // namespace Platform
