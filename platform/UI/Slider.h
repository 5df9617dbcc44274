#pragma once
// A control for a number in a range: a fill that grows with the value and a handle that marks
// it, both placed by their anchors inside their parents. Pressing or dragging with the left
// button sets the value from the pointer's place along the handle's (or else the fill's) parent;
// pressing on the handle keeps the grip where it was taken. With WholeNumbers the value rounds
// to the nearest whole number, halves to the even neighbour.

#include "platform/Core/Event.h"
#include "platform/Core/Object.h"
#include "platform/UI/Selectable.h"

namespace Platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    /// Raised with the new value whenever it changes, except through SetValueWithoutNotify.
    Event<float> OnValueChanged;

    /// The lower end of the range.
    float MinValue() const { return m_MinValue; }
    /// Sets the lower end (the value is limited again, and reports a change).
    void SetMinValue(float value);
    /// The upper end of the range.
    float MaxValue() const { return m_MaxValue; }
    /// Sets the upper end (the value is limited again, and reports a change).
    void SetMaxValue(float value);
    /// True when the value is a whole number.
    bool WholeNumbers() const { return m_WholeNumbers; }
    /// Sets whether the value is a whole number (the value is limited again, and reports a change).
    void SetWholeNumbers(bool wholeNumbers);

    /// The value.
    float Value() const;
    /// Sets the value, limited to the range (and rounded with WholeNumbers); a change is reported.
    void SetValue(float value) { Set(value, true); }
    /// Sets the value without raising OnValueChanged.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    /// Sets the value from a fraction of the range.
    void SetNormalizedValue(float fraction);

    /// Which way the value grows.
    SliderDirection Direction() const { return m_Direction; }
    /// Sets which way the value grows.
    void SetDirection(SliderDirection direction);
    /// The fill, stretched from the start of its parent to the value.
    RectTransform* FillRect() const { return m_FillRect.Get(); }
    /// Sets the fill.
    void SetFillRect(RectTransform* fill);
    /// The handle, anchored at the value inside its parent.
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    /// Sets the handle.
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    glm::vec2 m_Offset{0};
};

}  // namespace Platform
