/*
 * Exercises the worker with pools of one, two and four threads: the order in which queued jobs
 * begin, how many run at once, and what closing does to running and queued jobs. Jobs and test
 * thread talk through a locked board: jobs leave notes, the test waits for a number of notes and
 * opens gates that hold jobs back. Because a job notes its name before it waits, the note count
 * tells the test that threads are occupied, so queue order can be checked without relying on
 * timing.
 */
#include "platform/Assets/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;

namespace {

using namespace std::chrono_literals;

// What the jobs of one test saw, guarded by one lock; waits give up after a few seconds so a
// fault fails the test instead of hanging it.
class Board {
public:
    void Note(const std::string& what)
    {
        std::lock_guard lock(m_Mutex);
        m_Notes.push_back(what);
        m_Changed.notify_all();
    }
    std::vector<std::string> Notes()
    {
        std::lock_guard lock(m_Mutex);
        return m_Notes;
    }
    // Blocks until `count` notes were made; false on timeout.
    bool WaitForNotes(size_t count)
    {
        std::unique_lock lock(m_Mutex);
        // The predicate is checked before sleeping and again on each wake-up, so notes made before
        // the call count and a spurious wake-up does no harm. The result is the predicate's last
        // value, hence false on timeout.
        return m_Changed.wait_for(lock, 5s, [&] { return m_Notes.size() >= count; });
    }
    void Open(int gate)
    {
        std::lock_guard lock(m_Mutex);
        // Gates stay open once listed, so a job that reaches its gate after this call passes
        // straight through.
        m_Open.push_back(gate);
        m_Changed.notify_all();
    }
    // Blocks until `gate` is open; false on timeout.
    bool WaitFor(int gate)
    {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, 5s, [&] { return std::find(m_Open.begin(), m_Open.end(), gate) != m_Open.end(); });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Notes;
    std::vector<int> m_Open;
};

// Builds the pair of callbacks a job consists of: one for running it, one for dropping it. The
// name is copied but the board is held by reference, so the board must outlive the worker. With
// the default gate of -1 the job ends right after its note.
BackgroundWorker::Job Noting(Board& board, std::string name, int gate = -1)
{
    return {[&board, name, gate] {
                board.Note(name);
                if (gate >= 0)
                    board.WaitFor(gate);
            },
            [&board, name] { board.Note("dropped " + name); }};
}

constexpr int c_Holders = 1;
constexpr int c_Queue = 2;

class BackgroundWorkerTest : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(ThreadCounts, BackgroundWorkerTest, testing::Values(1, 2, 4));

TEST_P(BackgroundWorkerTest, JobsBeginInQueueOrderWithJobsQueuedFirstAhead)
{
    const int threads = GetParam();
    Board board;
    {
        BackgroundWorker worker(threads);
        // Keep every thread but one busy, and that one until the queue has built up.
        for (int i = 0; i < threads - 1; ++i)
            worker.Enqueue(Noting(board, "hold", c_Holders));
        // With 4 threads, three holders and this job make 4 notes. Once they are in, no thread is
        // free and the next three jobs must pile up in the queue.
        worker.Enqueue(Noting(board, "gate", c_Queue));
        ASSERT_TRUE(board.WaitForNotes(static_cast<size_t>(threads)));
        worker.Enqueue(Noting(board, "a"));
        worker.Enqueue(Noting(board, "b"));
        worker.EnqueueFirst(Noting(board, "c"));
        // Frees exactly one thread, which takes the three jobs one after another. With two free
        // threads the order of the notes would be up to the scheduler.
        board.Open(c_Queue);
        ASSERT_TRUE(board.WaitForNotes(static_cast<size_t>(threads) + 3));
        const std::vector<std::string> notes = board.Notes();
        EXPECT_EQ(std::vector<std::string>(notes.end() - 3, notes.end()), (std::vector<std::string>{"c", "a", "b"}));
        // The holders must be released before the block ends, since the worker's destructor waits
        // for running jobs and they would otherwise sit out their timeout.
        board.Open(c_Holders);
    }
}

TEST_P(BackgroundWorkerTest, AsManyJobsRunAtOnceAsThereAreThreads)
{
    const int threads = GetParam();
    // Declared outside the worker's block because the jobs use these by reference until the worker
    // is gone.
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0, started = 0, ended = 0, most = 0;
    {
        BackgroundWorker worker(threads);
        EXPECT_EQ(worker.ThreadCount(), threads);
        // Two rounds of jobs: with 4 threads, 8 are queued and the first 4 wait for each other.
        // Waiting releases the mutex, which lets the others count themselves in. The second round
        // finds the condition already met and passes.
        for (int i = 0; i < 2 * threads; ++i)
            worker.Enqueue({[&] {
                                std::unique_lock lock(mutex);
                                ++started;
                                most = std::max(most, ++running);
                                changed.notify_all();
                                // Each waits until a whole pool's worth has begun.
                                changed.wait_for(lock, 5s, [&] { return started >= threads; });
                                --running;
                                ++ended;
                                changed.notify_all();
                            },
                            {}});
        std::unique_lock lock(mutex);
        EXPECT_TRUE(changed.wait_for(lock, 5s, [&] { return ended == 2 * threads; }));
    }
    EXPECT_EQ(started, 2 * threads);
    EXPECT_EQ(most, threads);
}

TEST_P(BackgroundWorkerTest, ClosingLetsRunningJobsEndDropsTheQueuedOnesAndJoins)
{
    const int threads = GetParam();
    Board board;
    // The optional lets the test destroy the worker at a chosen point while the board lives on.
    std::optional<BackgroundWorker> worker(std::in_place, threads);
    for (int i = 0; i < threads; ++i)
        worker->Enqueue(Noting(board, "running", c_Holders));
    ASSERT_TRUE(board.WaitForNotes(static_cast<size_t>(threads)));
    // All threads are held at the gate here, so neither of these two jobs can begin before the
    // worker closes.
    worker->Enqueue(Noting(board, "x"));
    worker->EnqueueFirst(Noting(board, "y"));
    // The gate has to be opened from another thread, as the reset below blocks until the running
    // jobs end. The pause gives the reset time to begin closing first; a thread freed earlier
    // could still pick up x or y.
    std::thread release([&] {
        std::this_thread::sleep_for(50ms);
        board.Open(c_Holders);
    });
    worker.reset();  // returns once the running jobs have ended
    release.join();
    std::vector<std::string> notes = board.Notes();
    // Sorting removes the dependence on the order in which notes arrive. For 2 threads the result
    // is "dropped x", "dropped y", "running", "running".
    std::sort(notes.begin(), notes.end());
    std::vector<std::string> expected(static_cast<size_t>(threads), "running");
    expected.insert(expected.begin(), {"dropped x", "dropped y"});
    EXPECT_EQ(notes, expected);
}

}  // namespace
