/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Pointer
 * input goes through UpdateDrag, which turns a screen position into a fraction, and
 * SetNormalizedValue, which turns the fraction into a value. Set then limits the value, stores it,
 * moves the visuals and raises the event. Changes to the range or the rounding pass through Set
 * too.
 */
#include "platform/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Core/GameObject.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/RectTransformUtility.h"

namespace Platform {

void Slider::SetMinValue(float value)
{
    m_MinValue = value;
    // Set returns early when the value still fits, yet the fraction can change: 5 in 0 to 10
    // stands at 0.5, but in 4 to 10 at about 0.17. Hence the separate UpdateVisuals call.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers)
{
    m_WholeNumbers = wholeNumbers;
    // Turning rounding on can change the value and report it, 2.5 becoming 2; turning it off again
    // leaves 2, as the old fraction is not kept.
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const
{
    // The ends may be given in reverse order, and std::clamp requires its lower bound not to
    // exceed the upper one.
    float limited = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers)
        limited = std::nearbyint(limited);  // the default rounding mode: halves to even
    return limited;
}

float Slider::Value() const
{
    return ClampValue(m_Value);
}

void Slider::Set(float value, bool notify)
{
    const float limited = ClampValue(value);
    if (limited == m_Value)
        return;
    m_Value = limited;
    // Value and visuals are both up to date before listeners run, so a listener that reads the
    // slider sees the new state.
    UpdateVisuals();
    if (notify)
        OnValueChanged.RaiseGuarded("Slider " + GetGameObject().Name() + " value change", limited);
}

float Slider::NormalizedValue() const
{
    // Equal ends would divide by zero. A reversed range works: with ends 10 and 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    if (m_MinValue == m_MaxValue)
        return 0;
    return std::clamp((Value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction)
{
    // For a range of 10 to 20, 0.25 gives 12.5, which WholeNumbers then rounds to 12.
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill)
{
    m_FillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle)
{
    m_HandleRect = handle;
    UpdateVisuals();
}

int Slider::Axis() const
{
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Limited without Set, so enabling the slider raises no event.
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float fraction = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        // Full size across the axis, partial along it: at 0.3 the fill spans 0 to 0.3, or 0.7 to 1
        // when reversed.
        glm::vec2 min(0), max(1);
        if (Reversed())
            min[axis] = 1 - fraction;
        else
            max[axis] = fraction;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        glm::vec2 min(0), max(1);
        // Equal anchors along the axis pin the handle to one point, while across it the anchors
        // still span the parent.
        min[axis] = max[axis] = Reversed() ? 1 - fraction : fraction;
        handle->SetAnchors(min, max);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActiveAndEnabled() && IsInteractable() && eventData.Button == PointerButton::Left;
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    // Tested before the base call, so a refused press neither selects the slider nor marks it as
    // pressed.
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press; otherwise a press beside the handle would use the grip of an
    // earlier drag.
    m_Offset = glm::vec2(0);
    RectTransform* handle = m_HandleRect.Get();
    glm::vec2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position, local))
        m_Offset = local;  // grip the handle where it was taken
    else
        UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData))
        UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.UseDragThreshold = false;
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    RectTransform* area = nullptr;
    if (RectTransform* handle = m_HandleRect.Get())
        area = dynamic_cast<RectTransform*>(handle->Parent());
    if (!area)
        if (RectTransform* fill = m_FillRect.Get())
            area = dynamic_cast<RectTransform*>(fill->Parent());
    if (!area)
        return;
    const UiRect rect = area->Rect();
    const int axis = Axis();
    const float length = axis == 0 ? rect.Width : rect.Height;
    glm::vec2 local;
    // A parent with no length would make the division below meaningless, so the value stays as it
    // is.
    if (length <= 0 || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.Position, local))
        return;
    // In a parent 200 wide whose left edge is at -100, a pointer at 60 with a grip offset of 10
    // gives (60 + 100 - 10) / 200 = 0.75, or 0.25 after reversal.
    const float along = (local - rect.Min() - m_Offset)[axis] / length;
    const float fraction = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

}  // namespace Platform
