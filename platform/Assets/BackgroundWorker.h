#pragma once
// A small pool of background threads that run queued jobs, so file reads and decoding never hold
// up a frame and several pictures decode side by side. Jobs begin in the order they were queued
// (a job queued first begins before every waiting one) and may end in any order. The main thread
// hands work in and later polls the job's own state for the outcome.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class BackgroundWorker {
public:
    struct Job {
        std::function<void()> Run;   // on a worker thread
        std::function<void()> Drop;  // instead of Run, when the worker closes before the job began
    };

    /// A pool of at most `threadCount` threads (at least one), each started when work finds no idle one.
    explicit BackgroundWorker(int threadCount = DefaultThreadCount());
    /// Lets the running jobs finish, drops the queued ones (calling their Drop) and joins the threads.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    /// Queues `job` behind every job queued before it.
    void Enqueue(Job job);
    /// Queues `job` ahead of every job that has not begun yet (work someone is waiting for).
    void EnqueueFirst(Job job);

    /// The most threads the pool runs at once.
    int ThreadCount() const { return m_MaxThreads; }
    /// The machine's cores less one (the main thread's), at least 1 and at most 8: the sprite
    /// cache keeps four background loads in flight, and the rest serve pictures needed at once.
    static int DefaultThreadCount();

private:
    void Add(Job job, bool first);
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<Job> m_Queue;
    bool m_Closing = false;
    int m_MaxThreads = 1;
    int m_Idle = 0;  // threads waiting for work
    std::vector<std::thread> m_Threads;
};

}  // namespace Platform
