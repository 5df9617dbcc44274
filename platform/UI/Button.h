#pragma once
// A control that raises OnClick when it is clicked with the left button while interactable.

#include "platform/Core/Event.h"
#include "platform/UI/Selectable.h"

namespace Platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised on a left click of the interactable button; each listener runs guarded.
    Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Platform
