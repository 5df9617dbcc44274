#pragma once
// The transform of a UI object: a rectangle placed inside its parent's rectangle.
//
// Anchors (AnchorMin, AnchorMax) are fractions of the parent's rectangle; with both equal the
// object keeps its own size (SizeDelta), with them apart it stretches and SizeDelta is what it
// adds to the distance between the anchors. The pivot (0 to 1 across the object's own rectangle)
// is the point that AnchoredPosition places, measured from the anchors' reference point (the
// anchors mixed by the pivot). Units are canvas units; y is up.
//
// The anchored values are what is stored; the local position's x and y follow from them and
// from the parent's rectangle, at once whenever either changes. Setting the local position
// directly (a transform tween, say) moves the anchored position to match; z is left alone.
// Rotation and scale (a negative x scale mirrors) act about the pivot.

#include <glm/vec2.hpp>

#include "platform/Core/Transform.h"

namespace Platform {

/// A rectangle: lower-left corner and size.
struct UiRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    /// The lower-left corner.
    glm::vec2 Min() const { return {X, Y}; }
    /// The upper-right corner.
    glm::vec2 Max() const { return {X + Width, Y + Height}; }
    /// The size.
    glm::vec2 Size() const { return {Width, Height}; }
    /// The centre.
    glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    /// True when `point` lies inside or on the edge.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= X && point.x <= X + Width && point.y >= Y && point.y <= Y + Height;
    }
    bool operator==(const UiRect&) const = default;
};

class RectTransform : public Transform {
public:
    RectTransform();

    /// Lower-left anchor, as fractions of the parent's rectangle.
    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    /// Sets the lower-left anchor.
    void SetAnchorMin(glm::vec2 anchor);
    /// Upper-right anchor.
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    /// Sets the upper-right anchor.
    void SetAnchorMax(glm::vec2 anchor);
    /// Sets both anchors.
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// The point the object is placed and turned by, 0 to 1 across its rectangle.
    glm::vec2 Pivot() const { return m_Pivot; }
    /// Sets the pivot (the rectangle stays at its anchored position, so it moves on screen).
    void SetPivot(glm::vec2 pivot);
    /// Position of the pivot from the anchors' reference point.
    glm::vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    /// Moves the pivot relative to the anchors.
    void SetAnchoredPosition(glm::vec2 position);
    /// The size added to the distance between the anchors (the size, when the anchors meet).
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    /// Sets the size added to the distance between the anchors.
    void SetSizeDelta(glm::vec2 size);
    /// Sets the size along one axis (0: x, 1: y) whatever the anchors, keeping the pivot in place.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The rectangle in the object's own space (the pivot is at the origin).
    UiRect Rect() const;
    /// Width and height.
    glm::vec2 Size() const { return Rect().Size(); }

    /// The four corners of the rectangle in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 corners[4]) const;

    /// Recomputes the local position from the anchored values and the parent's rectangle, and
    /// the children's when the rectangle's size or pivot changed. Setters do this at once; the UI
    /// frame does it for rectangles never laid out yet.
    void Refresh();
    /// Refresh, but only for a rectangle never laid out or whose parent changed without notice.
    void RefreshIfStale()
    {
        if (!m_Applied || Parent() != m_LayoutParent)
            Refresh();
    }

protected:
    void OnTransformChanged() override;

private:
    void ApplyLayout(bool forceChildren);
    UiRect ParentRect() const;

    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec2 m_AnchoredPosition{0, 0};
    glm::vec2 m_SizeDelta{100, 100};

    UiRect m_Rect{-50, -50, 100, 100};
    glm::vec2 m_AnchorReference{0, 0};  // where the anchors put the pivot, in the parent's space
    Transform* m_LayoutParent = nullptr;  // the parent the layout was computed for
    bool m_Applied = false;
    bool m_Applying = false;
};

}  // namespace Platform
