/*
 * Process copies the frame's pointer state into three lasting records, one per mouse button, and
 * runs each through ProcessPress and ProcessDrag, with HandleEnterAndExit between them for the
 * left button. A press stores its press and drag targets in the record; later frames read them
 * until the release clears them. Targets are held as Ref and read again after handlers have run,
 * since a handler may destroy objects. Selection is separate state, changed through
 * SetSelectedGameObject, which a press calls only to clear it.
 */
#include "platform/UI/EventSystem.h"

#include <algorithm>

#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/UI/EventHandlers.h"
#include "platform/UI/ExecuteEvents.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/UiDrawList.h"

namespace Platform {
namespace {

EventSystem* g_Current = nullptr;

// Presses closer together than this count as one series (a double click).
constexpr float c_MultiClickSeconds = 0.3f;

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object)
{
    return std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& each) { return each.Get() == object; });
}

}  // namespace

EventSystem::EventSystem() : m_Previous(g_Current)
{
    for (int i = 0; i < 3; ++i)
        m_Pointers[static_cast<size_t>(i)].Button = static_cast<PointerButton>(i);
    g_Current = this;
}

EventSystem::~EventSystem()
{
    // A system that is not the current one leaves the current pointer alone when it goes.
    if (g_Current == this)
        g_Current = m_Previous;
}

EventSystem* EventSystem::Current()
{
    return g_Current;
}

void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    // OnDeselect and OnSelect handlers run inside this call and may call back into it; such a
    // nested change is logged and dropped.
    if (m_Selecting) {
        Log::Error("A UI object cannot be selected while the selection is changing");
        return;
    }
    if (selected == m_Selected.Get())
        return;
    m_Selecting = true;
    // Both events share this record, so a Used flag set in OnDeselect is still set in OnSelect.
    BaseEventData data;
    ExecuteEvents::Execute<IDeselectHandler>(m_Selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events: OnDeselect still sees the old object as selected, OnSelect
    // already sees the new one.
    m_Selected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_Selecting = false;
}

void EventSystem::Process(const Input& input, const UiDrawList& list)
{
    const float now = Runtime::Exists() ? Runtime::Current().Clock().UnscaledTime() : 0.0f;

    if (GameObject* selected = m_Selected.Get()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }

    const glm::vec2 position = input.MousePosition();
    // The first frame has no earlier position, so it reports no movement rather than a jump from
    // the origin.
    const glm::vec2 delta = m_HasPosition ? position - m_LastPosition : glm::vec2(0);
    m_LastPosition = position;
    m_HasPosition = true;
    const UiElement* hit = list.Raycast(position);
    GameObject* over = hit ? &hit->Target->GetGameObject() : nullptr;

    for (int button = 0; button < 3; ++button) {
        PointerEventData& data = m_Pointers[static_cast<size_t>(button)];
        data.Position = position;
        data.Delta = delta;
        data.ScrollDelta = glm::vec2(0);
        data.CurrentRaycast = over;
        data.Used = false;
        ProcessPress(data, input.GetMouseButtonDown(button), input.GetMouseButtonUp(button), now);
        // One record drives hovering, so a move sends one set of Exit and Enter events rather than
        // three. The target is read back from the Ref because a press handler may just have
        // destroyed it.
        if (button == 0)
            HandleEnterAndExit(data, data.CurrentRaycast.Get());
        ProcessDrag(data);
    }

    const glm::vec2 wheel = input.MouseScrollDelta();
    if (wheel != glm::vec2(0)) {
        PointerEventData& data = m_Pointers[0];
        data.ScrollDelta = wheel;
        // The wheel borrows the left button's record; ScrollDelta is non-zero only while the
        // scroll handlers run.
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(data.CurrentRaycast.Get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
        data.ScrollDelta = glm::vec2(0);
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed)
{
    // Compares the nearest selectable ancestor, so pressing a child of the selected object keeps
    // the selection. Selecting the pressed object is not done here.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != m_Selected.Get())
        SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, float now)
{
    GameObject* over = data.CurrentRaycast.Get();
    if (pressed) {
        data.EligibleForClick = true;
        // With no movement ProcessDrag returns at once, so a drag cannot begin in the frame of the
        // press.
        data.Delta = glm::vec2(0);
        data.Dragging = false;
        data.UseDragThreshold = true;
        data.PressPosition = data.Position;
        DeselectIfSelectionChanged(over);

        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        if (!press)
            press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (press && press == data.PointerPress.Get() && now - data.ClickTime < c_MultiClickSeconds)
            ++data.ClickCount;
        else
            data.ClickCount = 1;
        data.ClickTime = now;
        data.PointerPress = press;
        data.RawPointerPress = over;

        // Searched for apart from the press target: a control inside a draggable area can take the
        // press while the area takes the drag.
        data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.PointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    // Not an else: a button that goes down and up within one frame gets its press and its release
    // in the same call.
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Looked up from the object now under the pointer, so releasing over another child of the
        // same click handler still clicks. If a lower object took the press with its down handler,
        // the two differ and no click follows.
        GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (data.PointerPress.Get() && data.PointerPress.Get() == clickTarget && data.EligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
        // EndDrag runs after the press targets are cleared, but PointerDrag stays until it has
        // been delivered.
        if (data.Dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.Dragging = false;
        data.PointerDrag = nullptr;
    }
}

void EventSystem::ProcessDrag(PointerEventData& data)
{
    // PointerDrag is set by a press and cleared by its release, so a non-null value also means
    // that the button is held.
    GameObject* drag = data.PointerDrag.Get();
    if (!drag || data.Delta == glm::vec2(0))
        return;
    if (!data.Dragging) {
        const glm::vec2 moved = data.Position - data.PressPosition;
        // Squared lengths are compared, measured from the press point, so slow movement adds up.
        // With a threshold of 10, a move of (6, 7) gives 85 against 100 and waits; (6, 8) gives
        // 100 and starts the drag.
        if (data.UseDragThreshold && glm::dot(moved, moved) < DragThreshold * DragThreshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after BeginDrag, whose handlers therefore still see Dragging as false. The same call
        // goes on to deliver the first Drag.
        data.Dragging = true;
        // A press that turned into a drag is no click, even on an object that takes both.
        data.EligibleForClick = false;
    }
    // A press on something other than what is dragged ends there: it cannot become a click.
    if (data.PointerPress.Get() != data.PointerDrag.Get()) {
        // The pressed object gets its PointerUp early. Clearing PointerPress keeps the real
        // release from sending a second one, and on later frames Execute ignores the null target.
        ExecuteEvents::Execute<IPointerUpHandler>(data.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* target)
{
    std::erase_if(m_Hovered, [](const Ref<GameObject>& each) { return !each; });
    GameObject* previous = data.PointerEnter.Get();
    // With no old target or no new one there is no shared ancestor to find, so everything hovered
    // gets Exit. This also covers an old target that was destroyed while its ancestors were still
    // hovered.
    if (!target || !previous) {
        // Loops over a copy, so a change to m_Hovered during a handler cannot upset the iteration.
        for (const Ref<GameObject>& each : std::vector<Ref<GameObject>>(m_Hovered))
            ExecuteEvents::Execute<IPointerExitHandler>(each.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        m_Hovered.clear();
        if (!target) {
            data.PointerEnter = nullptr;
            return;
        }
        previous = nullptr;
    }
    if (previous == target)
        return;

    // The first ancestor of the new target (itself included) that the old target also lies under.
    const Transform* common = nullptr;
    // Moving from C to D, where C lies in B and both B and D lie in A, finds A: C and B get Exit,
    // D gets Enter, and A gets neither.
    if (previous)
        for (const Transform* at = &target->GetTransform(); at && !common; at = at->Parent())
            if (previous->GetTransform().IsChildOf(at))
                common = at;

    for (Transform* at = previous ? &previous->GetTransform() : nullptr; at && at != common; at = at->Parent()) {
        GameObject* object = &at->GetGameObject();
        ExecuteEvents::Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase_if(m_Hovered, [object](const Ref<GameObject>& each) { return each.Get() == object; });
    }
    // Set between the two walks, so Exit handlers still see the old object here and Enter handlers
    // the new one.
    data.PointerEnter = target;
    for (Transform* at = &target->GetTransform(); at && at != common; at = at->Parent()) {
        GameObject* object = &at->GetGameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        if (!Contains(m_Hovered, object))
            m_Hovered.emplace_back(object);
    }
}

}  // namespace Platform
