#pragma once
// A component that runs callbacks for the pointer events of its object (a bare area of the
// screen that reacts to presses and the wheel, say). Entries run in the order they were added;
// each runs guarded. It takes every kind of event, so it also stops the search for a handler
// further up: a drag or a scroll that reaches it goes no higher.

#include <functional>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/UI/EventHandlers.h"

namespace Platform {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    /// Adds a callback for one kind of event.
    void AddEntry(EventTriggerType type, Callback callback);
    /// Removes every callback.
    void Clear() { m_Entries.clear(); }

    void OnPointerEnter(PointerEventData& eventData) override { Run(EventTriggerType::PointerEnter, eventData); }
    void OnPointerExit(PointerEventData& eventData) override { Run(EventTriggerType::PointerExit, eventData); }
    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }
    void OnInitializePotentialDrag(PointerEventData& eventData) override
    {
        Run(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }
    void OnScroll(PointerEventData& eventData) override { Run(EventTriggerType::Scroll, eventData); }

private:
    struct Entry {
        EventTriggerType Type;
        Callback Function;
    };
    void Run(EventTriggerType type, PointerEventData& eventData);

    std::vector<Entry> m_Entries;
};

}  // namespace Platform
