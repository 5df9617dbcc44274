/*
 * Scrolls by writing the content's anchored position, with limits taken from two boxes in the
 * viewport's space. UpdateBounds refreshes the boxes and CalculateOffset reads them, so the bounds
 * must be current before an offset is asked for. Drag and wheel events place the content directly.
 * LateUpdate then runs the spring and the glide, measures the speed of a drag, and compares the
 * outcome with the last recorded state to report a change.
 */
#include "platform/UI/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/RectTransformUtility.h"

namespace Platform {
namespace {

// How far an elastic drag moves the content when the pointer pulls it `overStretching` past its
// end: less and less the further it goes, never more than the view's size.
float RubberDelta(float overStretching, float viewSize)
{
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35, with the sign of the
    // pull.
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The floor keeps the division below from meeting a zero smoothing time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x), which stays between 0 and 1 however long the frame.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; it then stops there with
    // zero velocity. The division needs a deltaTime above 0, which LateUpdate checks before
    // calling.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

RectTransform* ScrollView::Viewport() const
{
    if (RectTransform* viewport = m_Viewport.Get())
        return viewport;
    // Null when the view's own transform is no RectTransform, so callers test the result.
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool ScrollView::IsLeft(const PointerEventData& eventData) const
{
    return eventData.Button == PointerButton::Left;
}

void ScrollView::UpdateBounds()
{
    RectTransform* view = Viewport();
    RectTransform* content = m_Content.Get();
    if (!view)
        return;
    const UiRect viewRect = view->Rect();
    m_ViewBounds = {viewRect.Min(), viewRect.Max()};
    if (!content) {
        m_ContentBounds = {};
        return;
    }
    glm::vec3 corners[4];
    content->GetWorldCorners(corners);
    const glm::mat4 toView = view->WorldToLocalMatrix();
    // Starts inside out, so the first corner sets both ends. Taking each corner into the
    // viewport's space gives turned or scaled content an upright box around it.
    Box box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : corners) {
        const glm::vec2 point(toView * glm::vec4(corner, 1));
        box.Min = glm::min(box.Min, point);
        box.Max = glm::max(box.Max, point);
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    const glm::vec2 excess = m_ViewBounds.Size() - box.Size();
    const glm::vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // For a view from 0 to 100 and content from 60 to 100 with pivot 1, the centre goes
            // from 80 to 50 and the box becomes 0 to 100, so the content rests at its top.
            const float center = (box.Min[axis] + box.Max[axis]) * 0.5f - excess[axis] * (pivot[axis] - 0.5f);
            box.Min[axis] = center - m_ViewBounds.Size()[axis] * 0.5f;
            box.Max[axis] = center + m_ViewBounds.Size()[axis] * 0.5f;
        }
    m_ContentBounds = box;
}

glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const
{
    glm::vec2 offset(0);
    if (MovementType == ScrollMovementType::Unrestricted)
        return offset;
    // Tests the content as if already moved by delta. With the view at 0 to 100 and content at 0
    // to 300, a delta of 20 opens a gap of 20 at the low end and the offset is -20. UpdateBounds
    // makes the content box no smaller than the view, so a gap opens at one end at most.
    const glm::vec2 min = m_ContentBounds.Min + delta;
    const glm::vec2 max = m_ContentBounds.Max + delta;
    if (Horizontal) {
        const float minOffset = m_ViewBounds.Min.x - min.x;
        const float maxOffset = m_ViewBounds.Max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (Vertical) {
        const float minOffset = m_ViewBounds.Min.y - min.y;
        const float maxOffset = m_ViewBounds.Max.y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollView::SetContentAnchoredPosition(glm::vec2 position)
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    const glm::vec2 current = content->AnchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the drag, wheel or glide asked
    // for.
    if (!Horizontal)
        position.x = current.x;
    if (!Vertical)
        position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // Stops a glide without waiting for OnBeginDrag.
    if (IsLeft(eventData))
        m_Velocity = glm::vec2(0);
}

void ScrollView::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* view = Viewport();
    if (!IsLeft(eventData) || !IsActiveAndEnabled() || !view || !m_Content)
        return;
    UpdateBounds();
    // A failed conversion leaves its output unwritten, so the start point is set to zero first.
    m_PointerStartLocalCursor = glm::vec2(0);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.Position, m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollView::OnDrag(PointerEventData& eventData)
{
    RectTransform* view = Viewport();
    if (!m_Dragging || !IsLeft(eventData) || !IsActiveAndEnabled() || !view || !m_Content)
        return;
    glm::vec2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.Position, cursor))
        return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up event by event, so the content
    // falls back in line with the pointer after being held at an end.
    glm::vec2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
    const glm::vec2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    position += offset;
    // The offset has put the content exactly at its end; this gives part of the pull back. An
    // offset of -100 in a view of 100 leaves the content about 35 past the end.
    if (MovementType == ScrollMovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, m_ViewBounds.Size().x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, m_ViewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData& eventData)
{
    if (IsLeft(eventData))
        m_Dragging = false;
}

void ScrollView::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !m_Content)
        return;
    UpdateBounds();
    // The wheel turned up shows what lies above: the content moves down.
    glm::vec2 delta = eventData.ScrollDelta;
    delta.y = -delta.y;
    // With one free axis, the stronger wheel direction drives it, so a sideways wheel can still
    // scroll a vertical list.
    if (Vertical && !Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (Horizontal && !Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    // Holds until the end of the next LateUpdate, where it makes the elastic spring three times
    // slower.
    m_Scrolling = true;
    glm::vec2 position = m_Content->AnchoredPosition() + delta * ScrollSensitivity;
    // Only Clamped is corrected here; Elastic content may pass its end and is brought back by
    // LateUpdate.
    if (MovementType == ScrollMovementType::Clamped)
        position += CalculateOffset(position - m_Content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollView::LateUpdate()
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    UpdateBounds();
    // Without a runtime the time step is 0: nothing springs or glides, but changes are still
    // reported below.
    const float deltaTime = Runtime::Exists() ? Runtime::Current().Clock().UnscaledDeltaTime() : 0.0f;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (deltaTime > 0) {
        if (!m_Dragging && (offset != glm::vec2(0) || m_Velocity != glm::vec2(0))) {
            glm::vec2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Decided per axis, so one axis can spring back while the other still glides.
                if (MovementType == ScrollMovementType::Elastic && offset[axis] != 0) {
                    float speed = m_Velocity[axis];
                    const float smoothTime = m_Scrolling ? Elasticity * 3 : Elasticity;
                    position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
                    if (std::abs(speed) < 1)
                        speed = 0;
                    m_Velocity[axis] = speed;
                } else if (Inertia) {
                    // The power makes the slowdown independent of frame rate: at a rate of 0.135,
                    // a speed of 1000 falls to 135 after one second, in however many steps.
                    m_Velocity[axis] *= std::pow(DecelerationRate, deltaTime);
                    // Decay alone never reaches zero, so a speed below one unit per second is cut
                    // off.
                    if (std::abs(m_Velocity[axis]) < 1)
                        m_Velocity[axis] = 0;
                    position[axis] += m_Velocity[axis] * deltaTime;
                } else {
                    m_Velocity[axis] = 0;
                }
            }
            // Checks the new position rather than the old one, so a fast glide cannot end the
            // frame past an end.
            if (MovementType == ScrollMovementType::Clamped)
                position += CalculateOffset(position - content->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (m_Dragging && Inertia) {
            // Must run before m_PrevPosition is overwritten below, since the speed is the distance
            // from it.
            const glm::vec2 newVelocity = (content->AnchoredPosition() - m_PrevPosition) / deltaTime;
            // Blends to smooth out uneven pointer steps: a 0.02 second frame takes 20 percent of
            // the new speed, and one of 0.1 seconds or more takes it whole.
            m_Velocity += (newVelocity - m_Velocity) * std::min(deltaTime * 10, 1.0f);
        }
    }
    if (!m_HasPrevData || !(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
        content->AnchoredPosition() != m_PrevPosition) {
        // The first pass only records the state, as there is nothing to compare with.
        const bool report = m_HasPrevData;
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = content->AnchoredPosition();
        m_HasPrevData = true;
        // Raised after the state is stored, so content moved by a listener shows up as a fresh
        // change in the next late update.
        if (report)
            OnValueChanged.RaiseGuarded("Scroll view " + GetGameObject().Name() + " value change", NormalizedPosition());
    }
    m_Scrolling = false;
}

void ScrollView::OnDisable()
{
    // Drag events that still arrive are ignored until another OnBeginDrag.
    m_Dragging = false;
    m_Scrolling = false;
    m_Velocity = glm::vec2(0);
}

float ScrollView::NormalizedAxis(int axis)
{
    UpdateBounds();
    const float contentSize = m_ContentBounds.Size()[axis];
    const float viewSize = m_ViewBounds.Size()[axis];
    // With nothing to scroll the division would be by zero or nearly so, and the answer is just
    // one end or the other.
    if (contentSize <= viewSize || std::abs(contentSize - viewSize) < 1e-5f)
        return m_ViewBounds.Min[axis] > m_ContentBounds.Min[axis] ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200, so 0.25.
    return (m_ViewBounds.Min[axis] - m_ContentBounds.Min[axis]) / (contentSize - viewSize);
}

float ScrollView::HorizontalNormalizedPosition()
{
    return NormalizedAxis(0);
}

float ScrollView::VerticalNormalizedPosition()
{
    return NormalizedAxis(1);
}

glm::vec2 ScrollView::NormalizedPosition()
{
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollView::SetNormalizedPosition(glm::vec2 position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollView::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
    // The reverse of NormalizedAxis: 0.25 with 200 units hidden puts the content's low edge 50
    // below the view's.
    const float wantedMin = m_ViewBounds.Min[axis] - value * hidden;
    glm::vec2 anchored = content->AnchoredPosition();
    const float target = anchored[axis] + wantedMin - m_ContentBounds.Min[axis];
    // A smaller difference counts as already there and leaves the glide running. The write skips
    // SetContentAnchoredPosition, so it also moves an axis whose Horizontal or Vertical flag is
    // off.
    if (std::abs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        content->SetAnchoredPosition(anchored);
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace Platform
