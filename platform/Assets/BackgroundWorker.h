#pragma once
// One background thread that runs queued jobs in order, so file reads and decoding never hold up
// a frame. The main thread hands work in and later polls the job's own state for the outcome.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform {

class BackgroundWorker {
public:
    struct Job {
        std::function<void()> Run;   // on the worker thread
        std::function<void()> Drop;  // instead of Run, when the worker closes before the job began
    };

    BackgroundWorker() = default;
    /// Lets the running job finish, drops the queued ones (calling their Drop) and joins the thread.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    /// Queues `job` behind every job queued before it; starts the thread on first use.
    void Enqueue(Job job);

private:
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Queue;
    bool m_Closing = false;
    std::thread m_Thread;
};

}  // namespace Platform
