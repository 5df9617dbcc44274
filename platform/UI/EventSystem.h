#pragma once
// Turns one frame of mouse and keyboard input into UI events, in this order:
//   1. UpdateSelected to the selected object (the input field reads its keys here);
//   2. for the left, right and middle buttons in turn: a press (PointerDown to the nearest object
//      from the one under the pointer upwards that takes it, InitializePotentialDrag to the one
//      that would take a drag) or a release (PointerUp to the pressed object, then PointerClick
//      when the pointer is still over the object that took the press and no drag began, EndDrag
//      after a drag); for the left button, between them, Exit and Enter as the pointer moves from
//      object to object (each object on the way up to the first shared ancestor gets its own);
//      then the drag (BeginDrag once the pointer has moved DragThreshold pixels from where it was
//      pressed, which also ends the press's chance of a click, then Drag on every movement);
//   3. Scroll to the nearest object upwards from the one under the pointer that takes it.
// The object under the pointer is the topmost graphic that the pointer can hit (UiDrawList).
// Pressing selects the object under the pointer when it is selectable, and pressing anything
// else drops the selection. Each handler runs guarded: an exception is logged and ends only it.

#include <array>
#include <vector>

#include "platform/UI/EventData.h"

namespace Platform {

class Input;
class UiDrawList;

class EventSystem {
public:
    /// Creates an event system and makes it the current one.
    EventSystem();
    /// The previous event system becomes current again.
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The current event system, or null.
    static EventSystem* Current();

    /// Pixels the pointer must move with a button held before a drag begins.
    float DragThreshold = 10;

    /// The selected object (the one that keyboard input goes to), or null.
    GameObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    /// Selects an object (null: none): Deselect to the old one, then Select to the new one.
    void SetSelectedGameObject(GameObject* selected);

    /// Handles one frame of input against the frame's UI.
    void Process(const Input& input, const UiDrawList& list);

    /// The topmost object under the pointer when input was last handled, or null.
    GameObject* PointerOverObject() const { return m_Pointers[0].CurrentRaycast.Get(); }
    /// True when the pointer was over a UI object that the pointer can hit.
    bool IsPointerOverGameObject() const { return PointerOverObject() != nullptr; }
    /// The state the event system keeps for a mouse button.
    const PointerEventData& PointerData(PointerButton button) const { return m_Pointers[static_cast<int>(button)]; }

private:
    void ProcessPress(PointerEventData& data, bool pressed, bool released, float now);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterAndExit(PointerEventData& data, GameObject* target);
    void DeselectIfSelectionChanged(GameObject* pressed);

    std::array<PointerEventData, 3> m_Pointers;
    std::vector<Ref<GameObject>> m_Hovered;
    Ref<GameObject> m_Selected;
    bool m_Selecting = false;
    bool m_HasPosition = false;
    glm::vec2 m_LastPosition{0};
    EventSystem* m_Previous;
};

}  // namespace Platform
