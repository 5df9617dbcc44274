#pragma once
// Runs routines: resumes each when what it waits for has come.

#include <memory>
#include <vector>

#include "platform/Core/Routine.h"

namespace Platform {

class Component;
class FrameClock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameClock& clock) : m_Clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts a routine owned by `owner` (may be null) and runs it up to its first wait.
    RoutineId Start(const Component* owner, Routine routine);
    /// Stops one routine; safe from inside any routine, itself included.
    void Stop(RoutineId id);
    /// Stops every routine of `owner`.
    void StopAll(const Component* owner);
    /// Resumes the routines whose wait ended (the frame's routine step, after updates).
    void ResumeFrameRoutines();
    /// Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    /// Number of routines still running.
    size_t Count() const;
    /// True while routine `id` runs.
    bool IsRunning(RoutineId id) const;

private:
    struct Entry {
        RoutineId Id;
        const Component* Owner;
        Routine::Handle Handle;
        int64_t SuspendedInFrame = 0;
        double Deadline = 0;
        std::shared_ptr<bool> ChildFinished;
        RoutineId ChildId = 0;
        bool Stopped = false;
        bool SuspendedAtEndOfFrame = false;
    };

    void Resume(Entry& entry);
    void Settle(Entry& entry);
    bool IsReady(const Entry& entry) const;
    void Sweep();

    const FrameClock& m_Clock;
    std::vector<std::unique_ptr<Entry>> m_Entries;
    RoutineId m_NextId = 0;
    int m_Depth = 0;  // routines being resumed right now (a routine may start another)
    bool m_InPass = false;
    bool m_InEndOfFramePass = false;
};

}  // namespace Platform
