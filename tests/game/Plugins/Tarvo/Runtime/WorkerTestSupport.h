#pragma once
// Bounded waits for tests that meet the image worker thread: nothing here can hang a test run.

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

/// The worker state every test starts from and leaves behind: no worker, no hooks.
inline bool WorkerIsIdle()
{
    return Eventually([] { return !Oskelt::Tarvo::TarvoAsyncWorker::IsWorkerRunning(); });
}

}  // namespace TarvoTest
