#include "platform/Assets/BackgroundWorker.h"

#include "platform/Core/Log.h"

#include <exception>
#include <string>

namespace Platform {

BackgroundWorker::~BackgroundWorker()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(m_Mutex);
        m_Closing = true;
        dropped.swap(m_Queue);
    }
    m_Wake.notify_all();
    if (m_Thread.joinable())
        m_Thread.join();
    for (Job& job : dropped)
        if (job.Drop)
            job.Drop();
}

void BackgroundWorker::Enqueue(Job job)
{
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(job));
        if (!m_Thread.joinable())
            m_Thread = std::thread([this] { Loop(); });
    }
    m_Wake.notify_one();
}

void BackgroundWorker::Loop()
{
    while (true) {
        Job job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Closing || !m_Queue.empty(); });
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
