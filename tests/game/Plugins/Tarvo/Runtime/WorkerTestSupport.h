#pragma once
// Bounded waits for tests that meet the image worker thread (nothing here can hang a test run), and
// the hooks by which they watch or hold the worker: this test program links its own worker probes
// (WorkerTestProbes.cpp) in place of the game's empty ones.

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace TarvoTest {

inline constexpr std::chrono::seconds c_Patience{20};

/// True once `condition` holds; false when it still does not after c_Patience.
inline bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + c_Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

/// A one-way gate: Wait() holds a thread until another calls Open() (or c_Patience passes).
class Gate {
public:
    void Open()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Open = true;
        }
        m_Changed.notify_all();
    }
    /// True when opened; false when it stayed shut for c_Patience.
    bool Wait()
    {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, c_Patience, [this] { return m_Open; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Open = false;
};

/// Points of the worker loop, each run on the worker thread; empty ones do nothing.
struct WorkerHooks {
    std::function<void()> WorkerStarted;
    /// Before each operation's step.
    std::function<void(const Oskelt::Tarvo::TarvoAsyncWorker::TarvoAsyncOperation&)> BeforeOperation;
    /// After each empty poll, with the number of empty polls in a row so far.
    std::function<void(int)> EmptyPoll;
    /// After the last empty poll, before taking the start/end lock to end.
    std::function<void()> BeforeEndCheck;
    /// After the worker has marked itself ended and released the lock.
    std::function<void()> WorkerEnded;
};

/// Replaces the hooks (empty: none) from the worker's next probe on.
void SetWorkerHooks(WorkerHooks hooks);

/// The worker state every test starts from and leaves behind: no worker, no hooks.
inline bool WorkerIsIdle()
{
    return Eventually([] { return !Oskelt::Tarvo::TarvoAsyncWorker::IsWorkerRunning(); });
}

}  // namespace TarvoTest
