/*
 * Keeps one entry per running routine and drives it through suspend and resume. Start resumes the
 * new routine at once; when it suspends, Settle turns its wait request into a deadline, a child
 * entry or just a frame number. The two frame passes then look for entries whose wait is over and
 * resume them. Stopping only marks an entry, and Sweep later destroys the marked coroutine frames,
 * so no frame is destroyed while it is being resumed.
 */
#include "platform/Core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/Core/FrameClock.h"
#include "platform/Core/Log.h"

namespace Platform {

RoutineScheduler::~RoutineScheduler()
{
    for (auto& entry : m_Entries)
        entry->Handle.destroy();
}

RoutineId RoutineScheduler::Start(const Component* owner, Routine routine)
{
    // From here the entry owns the coroutine frame; a routine that was moved from has no frame and
    // yields id 0.
    Routine::Handle handle = routine.Release();
    if (!handle)
        return 0;
    m_Entries.push_back(std::make_unique<Entry>(Entry{++m_NextId, owner, handle}));
    Entry& entry = *m_Entries.back();
    Resume(entry);
    return entry.Id;
}

void RoutineScheduler::Stop(RoutineId id)
{
    for (auto& entry : m_Entries) {
        if (entry->Id == id && !entry->Stopped) {
            // Only marked, because the routine may be the very one that is running now; a later
            // Sweep frees its frame.
            entry->Stopped = true;
            // Follows the chain down, so stopping a parent also stops the child it waits for, that
            // child's own child and so on.
            if (entry->ChildId)
                Stop(entry->ChildId);
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner)
{
    for (auto& entry : m_Entries)
        if (entry->Owner == owner)
            entry->Stopped = true;
    // Inside a resume or a pass, erasing entries would destroy a running frame or shift the
    // indices of the walk, so the sweep is then left for later.
    if (m_Depth == 0 && !m_InPass)
        Sweep();
}

size_t RoutineScheduler::Count() const
{
    return std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return !e->Stopped; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [id](const auto& e) { return e->Id == id && !e->Stopped; });
}

void RoutineScheduler::ResumeFrameRoutines()
{
    m_InPass = true;
    // Walked by index: a resumed routine may start others, which are appended.
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& entry = *m_Entries[i];
        if (!entry.Stopped && entry.Handle.promise().Wait.Kind != WaitKind::EndOfFrame && IsReady(entry))
            Resume(entry);
    }
    m_InPass = false;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame()
{
    m_InPass = true;
    // Settle copies this into each entry that suspends during the pass, which is how a repeated
    // EndOfFrame wait is told from one made earlier in the frame.
    m_InEndOfFramePass = true;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& entry = *m_Entries[i];
        if (entry.Stopped || entry.Handle.promise().Wait.Kind != WaitKind::EndOfFrame)
            continue;
        // One that asked again during this pass waits for the next frame's end.
        if (entry.SuspendedAtEndOfFrame && entry.SuspendedInFrame == m_Clock.FrameCount())
            continue;
        Resume(entry);
    }
    m_InEndOfFramePass = false;
    m_InPass = false;
    Sweep();
}

bool RoutineScheduler::IsReady(const Entry& entry) const
{
    const WaitRequest& wait = entry.Handle.promise().Wait;
    // A routine that suspends in frame 7 is not ready before frame 8, so even WaitSeconds(0) or a
    // condition that already holds costs one frame.
    const bool laterFrame = m_Clock.FrameCount() > entry.SuspendedInFrame;
    switch (wait.Kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return laterFrame;
    case WaitKind::ScaledSeconds:
        return laterFrame && m_Clock.Time() >= entry.Deadline;
    case WaitKind::UnscaledSeconds:
        return laterFrame && m_Clock.UnscaledTime() >= entry.Deadline;
    case WaitKind::Condition:
        // An empty condition counts as met; calling it would throw.
        return laterFrame && (!wait.Condition || wait.Condition());
    case WaitKind::Child:
        // The flag is shared with the child's promise, so it can still be read after the child's
        // frame has been destroyed. It needs no later frame, unlike the other waits.
        return entry.ChildFinished && *entry.ChildFinished;
    case WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::Resume(Entry& entry)
{
    Routine::Handle handle = entry.Handle;
    // A frame suspended by some other awaitable than ours simply waits for the next frame.
    handle.promise().Wait = WaitRequest{};
    // Counts nested resumes, since a routine may start another; StopAll sweeps only when this is
    // back at 0.
    ++m_Depth;
    handle.resume();
    --m_Depth;
    // `entry` stays valid: entries are heap-allocated and only swept outside resumes.
    if (handle.done()) {
        // An exception ends only the routine that threw it. Its Finished flag is set all the same,
        // so a parent waiting for it goes on.
        if (auto error = handle.promise().Error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("Routine failed: ") + e.what());
            } catch (...) {
                Log::Error("Routine failed: unknown error");
            }
        }
        entry.Stopped = true;
        return;
    }
    // A routine that stopped itself while running gets no new deadline or child.
    if (!entry.Stopped)
        Settle(entry);
}

void RoutineScheduler::Settle(Entry& entry)
{
    WaitRequest& wait = entry.Handle.promise().Wait;
    entry.SuspendedInFrame = m_Clock.FrameCount();
    entry.SuspendedAtEndOfFrame = m_InEndOfFramePass;
    switch (wait.Kind) {
    case WaitKind::ScaledSeconds:
        // Fixed at suspension: WaitSeconds(0.5) at scaled time 10.0 gives 10.5, and the routine
        // resumes in the first later frame that reaches it.
        entry.Deadline = m_Clock.Time() + wait.Seconds;
        break;
    case WaitKind::UnscaledSeconds:
        entry.Deadline = m_Clock.UnscaledTime() + wait.Seconds;
        break;
    case WaitKind::Child: {
        // Clearing the pointer in the request marks the child as handed over, so that Sweep does
        // not destroy its frame a second time.
        std::unique_ptr<ChildFrame> child(std::exchange(wait.Child, nullptr));
        entry.ChildFinished = child->Handle.promise().Finished;
        const Component* owner = entry.Owner;
        m_Entries.push_back(std::make_unique<Entry>(Entry{++m_NextId, owner, child->Handle}));
        Entry& childEntry = *m_Entries.back();
        entry.ChildId = childEntry.Id;
        // The child runs at once up to its first wait. If it ends here, the parent still resumes
        // only when a frame pass next checks it.
        Resume(childEntry);
        break;
    }
    default:
        break;
    }
}

void RoutineScheduler::Sweep()
{
    std::erase_if(m_Entries, [](const std::unique_ptr<Entry>& entry) {
        if (!entry->Stopped)
            return false;
        // A frame suspended on a child it never got to hand over still owns that child.
        WaitRequest& wait = entry->Handle.promise().Wait;
        if (wait.Kind == WaitKind::Child && wait.Child) {
            wait.Child->Handle.destroy();
            delete wait.Child;
        }
        entry->Handle.destroy();
        return true;
    });
}

}  // namespace Platform
