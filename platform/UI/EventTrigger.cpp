/*
 * Stores callbacks by event type and, when a pointer event arrives, runs the matching ones.
 */
#include "platform/UI/EventTrigger.h"

#include "platform/UI/ExecuteEvents.h"

namespace Platform {

void EventTrigger::AddEntry(EventTriggerType type, Callback callback)
{
    m_Entries.push_back({type, std::move(callback)});
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData)
{
    // A callback may add entries: run those present now.
    const std::vector<Entry> entries = m_Entries;
    for (const Entry& entry : entries) {
        // Calling an empty std::function would throw and be logged as a failure.
        if (entry.Type != type || !entry.Function)
            continue;
        // Guarded per entry, so one that throws does not keep later entries from running.
        try {
            entry.Function(eventData);
        } catch (const std::exception& error) {
            ExecuteEvents::ReportFailure(error.what());
        } catch (...) {
            ExecuteEvents::ReportFailure("unknown error");
        }
    }
}

}  // namespace Platform
