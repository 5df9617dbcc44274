/*
 * Turns pointer and selection events into one state for a UI control and tints a graphic to match.
 * The event handlers change flags and then call RefreshState, which derives the state from those
 * flags and starts a colour fade when it differs from the stored one. Enabled controls also sit in
 * one shared list, which OnEnable fills and OnDisable and the destructor clear, so that outside
 * code can refresh them all.
 */
#include "platform/UI/Selectable.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/EventSystem.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/UiRegistry.h"

namespace Platform {
namespace {

// As a function-local static the list is built on first use, whatever the order in which other
// static objects start up.
std::vector<Selectable*>& Active()
{
    static std::vector<Selectable*> selectables;
    return selectables;
}

// Only the upper end is limited, alpha included: 0.8 with a multiplier of 1.5 gives 1, not 1.2.
Color Scaled(Color color, float multiplier)
{
    return {std::min(color.R * multiplier, 1.0f), std::min(color.G * multiplier, 1.0f),
            std::min(color.B * multiplier, 1.0f), std::min(color.A * multiplier, 1.0f)};
}

}  // namespace

Selectable::Selectable() = default;

Selectable::~Selectable()
{
    // Does nothing when OnDisable has already removed the control or it was never enabled.
    std::erase(Active(), this);
}

const std::vector<Selectable*>& Selectable::AllActive()
{
    return Active();
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == m_Interactable)
        return;
    // Stored before the selection is cleared, so a state evaluated during that call is already
    // Disabled.
    m_Interactable = interactable;
    if (!interactable)
        if (EventSystem* events = EventSystem::Current(); events && events->CurrentSelectedGameObject() == &GetGameObject())
            events->SetSelectedGameObject(nullptr);
    RefreshState();
}

bool Selectable::IsInteractable() const
{
    if (!m_Interactable)
        return false;
    // Starts at the control's own object and goes up to the root; one group that forbids
    // interaction is enough, whatever the other groups say.
    for (const Transform* at = &GetTransform(); at; at = at->Parent())
        if (const UiObjectParts* parts = UiRegistry::Find(&at->GetGameObject()))
            for (const CanvasGroup* group : parts->Groups)
                if (!group->Interactable())
                    return false;
    return true;
}

Graphic* Selectable::TargetGraphic() const
{
    // The separate flag tells "never set" from "set to null": an explicit null means no tint, not
    // a fallback to the object's own graphic.
    if (!m_TargetGraphicSet)
        return GetGameObject().GetComponent<Graphic>();
    return m_TargetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_TargetGraphic = graphic;
    m_TargetGraphicSet = true;
    ApplyTransition(m_State, true);
}

void Selectable::Select()
{
    if (EventSystem* events = EventSystem::Current())
        events->SetSelectedGameObject(&GetGameObject());
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and a disabled one ignores all three flags.
SelectionState Selectable::EvaluateState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_PointerDown)
        return SelectionState::Pressed;
    if (m_HasSelection)
        return SelectionState::Selected;
    if (m_PointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant)
{
    const SelectionState state = EvaluateState();
    // An instant refresh goes on even when the state is unchanged, which applies the current
    // colours again and cuts short a running fade.
    if (state == m_State && !instant)
        return;
    m_State = state;
    ApplyTransition(state, instant);
}

void Selectable::ApplyTransition(SelectionState state, bool instant)
{
    if (Transition != SelectableTransition::ColorTint || !IsActiveAndEnabled())
        return;
    Graphic* graphic = TargetGraphic();
    if (!graphic)
        return;
    Color color = Colors.NormalColor;
    switch (state) {
    case SelectionState::Normal: color = Colors.NormalColor; break;
    case SelectionState::Highlighted: color = Colors.HighlightedColor; break;
    case SelectionState::Pressed: color = Colors.PressedColor; break;
    case SelectionState::Selected: color = Colors.SelectedColor; break;
    case SelectionState::Disabled: color = Colors.DisabledColor; break;
    }
    graphic->CrossFadeColor(Scaled(color, Colors.ColorMultiplier), instant ? 0 : Colors.FadeDuration);
}

void Selectable::OnEnable()
{
    Active().push_back(this);
    // Set directly rather than through RefreshState, because the tint must be applied even if the
    // state equals the stored one.
    m_State = EvaluateState();
    ApplyTransition(m_State, true);
}

void Selectable::OnDisable()
{
    std::erase(Active(), this);
    m_PointerInside = false;
    m_PointerDown = false;
    m_HasSelection = false;
    m_State = SelectionState::Normal;
    // ApplyTransition does nothing for a control that is not active and enabled, so the normal
    // tint is put back here directly.
    if (Transition == SelectableTransition::ColorTint)
        if (Graphic* graphic = TargetGraphic())
            graphic->CrossFadeColor(Scaled(Colors.NormalColor, Colors.ColorMultiplier), 0);
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left)
        return;
    if (IsInteractable())
        Select();
    // Recorded even when the control is not interactable; EvaluateState tests Disabled first, so
    // Pressed does not show until interaction is allowed.
    m_PointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left)
        return;
    m_PointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& eventData)
{
    m_PointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& eventData)
{
    m_PointerInside = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData& eventData)
{
    m_HasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData& eventData)
{
    m_HasSelection = false;
    RefreshState();
}

}  // namespace Platform
