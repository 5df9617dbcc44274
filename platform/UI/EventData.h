#pragma once
// What UI event handlers receive: the pointer's state for pointer events (one record per mouse
// button, kept from press to release), and a plain record for selection events.

#include <glm/vec2.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Object.h"

namespace Platform {

class EventSystem;

struct BaseEventData {
    /// Set by a handler that has dealt with the event, for handlers further up to look at.
    bool Used = false;
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData : BaseEventData {
    /// The button this record follows.
    PointerButton Button = PointerButton::Left;
    /// The pointer in screen pixels, origin bottom-left, y up.
    glm::vec2 Position{0};
    /// How far the pointer moved since the previous UI frame.
    glm::vec2 Delta{0};
    /// Where the button went down.
    glm::vec2 PressPosition{0};
    /// The wheel's turn in this frame (y above 0: up); scroll events only.
    glm::vec2 ScrollDelta{0};

    /// The topmost object under the pointer in this frame, or null.
    Ref<GameObject> CurrentRaycast;
    /// The object the pointer is over for enter and exit.
    Ref<GameObject> PointerEnter;
    /// The object that took the press (its down handler, or else its click handler), or null.
    Ref<GameObject> PointerPress;
    /// The object hit when the button went down.
    Ref<GameObject> RawPointerPress;
    /// The object that takes the drag, or null.
    Ref<GameObject> PointerDrag;

    /// True from a press until a drag starts or the button is released.
    bool EligibleForClick = false;
    /// True while a drag is in progress.
    bool Dragging = false;
    /// False lets a drag start on the first movement (a handler of InitializePotentialDrag may clear it).
    bool UseDragThreshold = true;
    /// Presses in a quick series (a double click is 2).
    int ClickCount = 0;
    /// Unscaled time of the last press.
    float ClickTime = 0;
};

}  // namespace Platform
