#pragma once
// Base of the UI controls: an interactable flag (a canvas group above can also switch it off),
// a state (normal, highlighted while the pointer is over it, pressed while the left button is
// held on it, selected, disabled) and a colour-tint transition that fades the target graphic's
// tint to the state's colour. Pressing an interactable control with the left button selects it.
// The UI re-evaluates every enabled control's state once per frame, so a change of a canvas
// group shows at once.

#include <vector>

#include "platform/Core/Color.h"
#include "platform/Core/Component.h"
#include "platform/UI/EventHandlers.h"

namespace Platform {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class SelectableTransition { None, ColorTint };

/// The colours of the colour-tint transition.
struct ColorBlock {
    Color NormalColor{1, 1, 1, 1};
    Color HighlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color PressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color SelectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color DisabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    /// Multiplies every colour.
    float ColorMultiplier = 1;
    /// Seconds (unscaled) a change of colour takes.
    float FadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    ~Selectable() override;

    /// The control's own interactable flag.
    bool Interactable() const { return m_Interactable; }
    /// Sets the control's own interactable flag.
    void SetInteractable(bool interactable);
    /// True when the control is active, its flag is set and no enabled canvas group above forbids it.
    bool IsInteractable() const;

    /// How the state shows.
    SelectableTransition Transition = SelectableTransition::ColorTint;
    /// The colours of the colour tint.
    ColorBlock Colors;
    /// The graphic that the transition tints (the first graphic on the object when not set).
    Graphic* TargetGraphic() const;
    /// Sets the graphic that the transition tints.
    void SetTargetGraphic(Graphic* graphic);

    /// The state as last evaluated.
    SelectionState CurrentState() const { return m_State; }
    /// Makes this the selected object of the event system.
    void Select();
    /// Evaluates the state and starts the transition when it changed (at once with `instant`).
    void RefreshState(bool instant = false);

    /// Every active, enabled control.
    static const std::vector<Selectable*>& AllActive();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    Selectable();

    void OnEnable() override;
    void OnDisable() override;

    /// True while the pointer is over the control.
    bool IsPointerInside() const { return m_PointerInside; }
    /// True while the left button, pressed on the control, is held.
    bool IsPointerDown() const { return m_PointerDown; }
    /// True while the control is the selected object.
    bool HasSelection() const { return m_HasSelection; }

private:
    SelectionState EvaluateState() const;
    void ApplyTransition(SelectionState state, bool instant);

    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    bool m_TargetGraphicSet = false;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
    SelectionState m_State = SelectionState::Normal;
};

}  // namespace Platform
