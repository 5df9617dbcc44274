/*
 * Works out a rectangle and a local position from the stored anchored values. The setters store a
 * value and call ApplyLayout, which reads the parent's rectangle, caches the result, writes the
 * local position and goes down into the children when the shape changed. In the other direction,
 * OnTransformChanged turns a position set from outside into an anchored position, or lays out
 * again under a new parent.
 */
#include "platform/UI/RectTransform.h"

namespace Platform {

RectTransform::RectTransform() = default;

void RectTransform::SetAnchorMin(glm::vec2 anchor)
{
    m_AnchorMin = anchor;
    ApplyLayout(false);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor)
{
    m_AnchorMax = anchor;
    ApplyLayout(false);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    m_AnchorMin = min;
    m_AnchorMax = max;
    ApplyLayout(false);
}

void RectTransform::SetPivot(glm::vec2 pivot)
{
    m_Pivot = pivot;
    ApplyLayout(false);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position)
{
    m_AnchoredPosition = position;
    ApplyLayout(false);
}

void RectTransform::SetSizeDelta(glm::vec2 size)
{
    m_SizeDelta = size;
    ApplyLayout(false);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    const UiRect parent = ParentRect();
    const float parentSize = axis == 0 ? parent.Width : parent.Height;
    glm::vec2 delta = m_SizeDelta;
    // A width of 300 in a parent 400 wide, with anchors at 0 and 0.5, gives 300 - 200, so a delta
    // of 100.
    delta[axis] = size - parentSize * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    SetSizeDelta(delta);
}

UiRect RectTransform::Rect() const
{
    if (!m_Applied)
        const_cast<RectTransform*>(this)->ApplyLayout(false);
    return m_Rect;
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const
{
    const UiRect rect = Rect();
    const glm::mat4& matrix = LocalToWorldMatrix();
    const glm::vec2 points[4] = {rect.Min(), {rect.X, rect.Y + rect.Height}, rect.Max(), {rect.X + rect.Width, rect.Y}};
    for (int i = 0; i < 4; ++i)
        corners[i] = glm::vec3(matrix * glm::vec4(points[i], 0, 1));
}

void RectTransform::Refresh()
{
    ApplyLayout(false);
}

UiRect RectTransform::ParentRect() const
{
    auto* parent = dynamic_cast<RectTransform*>(Parent());
    // Under a parent that is no RectTransform the anchors have no effect: the empty rectangle
    // leaves SizeDelta as the size.
    if (!parent)
        return {};
    if (!parent->m_Applied)
        parent->ApplyLayout(false);
    return parent->m_Rect;
}

void RectTransform::ApplyLayout(bool forceChildren)
{
    const UiRect parent = ParentRect();
    const glm::vec2 anchorMin = parent.Min() + parent.Size() * m_AnchorMin;
    const glm::vec2 anchorMax = parent.Min() + parent.Size() * m_AnchorMax;
    const glm::vec2 size = anchorMax - anchorMin + m_SizeDelta;
    const glm::vec2 reference = anchorMin + (anchorMax - anchorMin) * m_Pivot;
    // The pivot is the origin, so a size of 100 by 40 with pivot (0.5, 0) gives X -50 and Y 0.
    const UiRect rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    const bool shapeChanged = !m_Applied || !(rect == m_Rect);

    m_Rect = rect;
    m_AnchorReference = reference;
    m_LayoutParent = Parent();
    m_Applied = true;

    const glm::vec2 position = reference + m_AnchoredPosition;
    const glm::vec3 local = LocalPosition();
    if (local.x != position.x || local.y != position.y) {
        // Marks the move as the layout's own, so OnTransformChanged does not derive the anchored
        // position back from it.
        m_Applying = true;
        SetLocalPosition({position, local.z});
        m_Applying = false;
    }
    // Children read only this rectangle's shape, so a plain move does not lay them out again.
    if (shapeChanged || forceChildren)
        for (Transform* child : Children())
            if (auto* rectChild = dynamic_cast<RectTransform*>(child))
                rectChild->ApplyLayout(false);
}

void RectTransform::OnTransformChanged()
{
    if (m_Applying)
        return;
    if (!m_Applied || Parent() != m_LayoutParent) {
        // A new parent: the anchored values stay and the position follows them.
        ApplyLayout(true);
        return;
    }
    // The local position was set from outside: the anchored position follows it.
    const glm::vec3 local = LocalPosition();
    // Reverses the sum in ApplyLayout, which adds the anchored position to the reference.
    m_AnchoredPosition = glm::vec2(local) - m_AnchorReference;
}

}  // namespace Platform
