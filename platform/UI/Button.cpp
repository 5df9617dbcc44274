/*
 * Filters clicks before raising OnClick, and labels the guarded call with the name of the button's
 * object.
 */
#include "platform/UI/Button.h"

#include "platform/Core/GameObject.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.RaiseGuarded("Button " + GetGameObject().Name() + " click");
}

}  // namespace Platform
