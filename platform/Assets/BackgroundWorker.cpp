/*
 * Runs queued jobs on threads that are started only as the work needs them. Both enqueue calls
 * meet in Add, which puts the job at one end of the queue and wakes a thread; Loop takes jobs from
 * the front and runs them outside the lock. One mutex guards the queue, the closing flag and the
 * idle count.
 */
#include "platform/Assets/BackgroundWorker.h"

#include "platform/Core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Platform {

BackgroundWorker::BackgroundWorker(int threadCount) : m_MaxThreads(std::max(1, threadCount)) {}

BackgroundWorker::~BackgroundWorker()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_Mutex);
        m_Closing = true;
        // Emptied in the same locked step that sets the flag, so each job is either run or
        // dropped, never both. The Drop calls wait until the threads are joined and run without
        // the lock.
        dropped.swap(m_Queue);
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
    for (Job& job : dropped)
        if (job.Drop)
            job.Drop();
}

int BackgroundWorker::DefaultThreadCount()
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0, which gives -1 and is raised to 1; 16 cores give 15,
    // cut to 8.
    return std::clamp(cores - 1, 1, 8);
}

void BackgroundWorker::Enqueue(Job job) { Add(std::move(job), false); }

void BackgroundWorker::EnqueueFirst(Job job) { Add(std::move(job), true); }

void BackgroundWorker::Add(Job job, bool first)
{
    {
        std::lock_guard lock(m_Mutex);
        if (first)
            m_Queue.push_front(std::move(job));
        else
            m_Queue.push_back(std::move(job));
        // Idle threads take the queued jobs; a job that finds none gets a new thread while there is room.
        if (m_Queue.size() > static_cast<size_t>(m_Idle) && m_Threads.size() < static_cast<size_t>(m_MaxThreads))
            m_Threads.emplace_back([this] { Loop(); });
    }
    m_Wake.notify_one();
}

void BackgroundWorker::Loop()
{
    while (true) {
        // Declared inside the loop so that whatever the job captured is released before the thread
        // waits again.
        Job job;
        {
            std::unique_lock lock(m_Mutex);
            ++m_Idle;
            m_Wake.wait(lock, [this] { return m_Closing || !m_Queue.empty(); });
            --m_Idle;
            if (m_Closing)
                return;
            job = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // Jobs report their own failures; this only keeps one faulty job from ending the thread.
        try {
            job.Run();
        } catch (const std::exception& error) {
            Log::Error(std::string("Background job failed: ") + error.what());
        } catch (...) {
            Log::Error("Background job failed");
        }
    }
}

}  // namespace Platform
