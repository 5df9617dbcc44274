#pragma once
// Conversions between screen pixels and the space of a UI object.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace Platform {

class RectTransform;

class RectTransformUtility {
public:
    /// The matrix from `rect`'s own space to screen pixels, through its root canvas; identity when
    /// it lies under no canvas.
    static glm::mat4 LocalToScreen(const RectTransform& rect);
    /// Where the line of sight through `screenPoint` meets the plane of a space mapped to the
    /// screen by `localToScreen`, in that space; false when it runs along the plane.
    static bool ScreenToLocal(const glm::mat4& localToScreen, glm::vec2 screenPoint, glm::vec2& localPoint);
    /// `screenPoint` in `rect`'s own space; false when it cannot be mapped.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, glm::vec2& localPoint);
    /// True when `screenPoint` lies inside `rect`.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint);
};

}  // namespace Platform
