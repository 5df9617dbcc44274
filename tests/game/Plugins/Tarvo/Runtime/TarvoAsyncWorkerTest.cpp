// The image worker: order, one thread, ending after its idle polls, restarting, and the end race.

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncExtension.h"
#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"
#include "WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Oskelt::Tarvo;
using TarvoTest::Eventually;
using TarvoTest::Gate;

namespace {

using Operation = TarvoAsyncWorker::TarvoAsyncOperation;

// The worker and its hooks are shared by the whole test program, so each test must start with no
// worker running and no hooks set, and must hand the same state on to the next.
class TarvoAsyncWorkerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // WorkerIsIdle waits for a worker left from earlier use to end, up to c_Patience. A fatal
        // failure here makes gtest skip the test body, so no test runs against a worker it did not
        // start.
        ASSERT_TRUE(TarvoTest::WorkerIsIdle());
        TarvoTest::SetWorkerHooks({});
    }
    void TearDown() override
    {
        // Gates a failed test left shut would hold the worker (and the program's end) for good.
        for (Gate* gate : m_Gates)
            gate->Open();
        // The gates have to be open by now: a worker held at one can't reach its end, and this
        // wait would then run out.
        EXPECT_TRUE(TarvoTest::WorkerIsIdle());
        TarvoTest::SetWorkerHooks({});
    }
    Gate& NewGate()
    {
        // m_Owned takes ownership right after the raw pointer is stored. The gates live on the
        // heap, so the returned reference stays valid when the vectors grow, and they last as long
        // as the fixture, which outlives the test body.
        m_Gates.push_back(new Gate());
        m_Owned.emplace_back(m_Gates.back());
        return *m_Gates.back();
    }

private:
    std::vector<Gate*> m_Gates;
    std::vector<std::unique_ptr<Gate>> m_Owned;
};

// A one-pixel raw load: cheap, and its processor identifies the operation.
TarvoAsyncExtension::Task LoadPixel(const std::shared_ptr<TarvoProcessor>& processor)
{
    // One RGB pixel takes 3 bytes, so the data is exactly the size that 1 x 1 needs.
    return TarvoAsyncExtension::LoadAsync(processor, {1, 2, 3}, 1, 1, TarvoFormat::RGB);
}

}  // namespace

TEST_F(TarvoAsyncWorkerTest, RunsQueuedOperationsInOrderOneAtATimeOnOneThread)
{
    Gate& allQueued = NewGate();
    // Guards order and threads, which the worker fills while the test thread reads them.
    std::mutex mutex;
    std::vector<const TarvoProcessor*> order;
    std::set<std::thread::id> threads;
    std::atomic<int> starts{0};
    TarvoTest::WorkerHooks hooks;
    hooks.WorkerStarted = [&] { ++starts; };
    hooks.BeforeOperation = [&](const Operation& operation) {
        {
            // The inner block releases the mutex before the wait below. If the worker kept it
            // while waiting at the gate, the Eventually that looks at order would block on the
            // same mutex.
            std::lock_guard lock(mutex);
            order.push_back(operation.Handle.get());
            threads.insert(std::this_thread::get_id());
        }
        // Holds the first operation before its step. The gate stays open once opened, so the
        // second and third operations pass without waiting.
        allQueued.Wait();
    };
    TarvoTest::SetWorkerHooks(hooks);

    auto a = std::make_shared<TarvoProcessor>();
    auto b = std::make_shared<TarvoProcessor>();
    auto c = std::make_shared<TarvoProcessor>();
    // A braced list is evaluated from left to right, so the queueing order is a, b, c.
    const std::vector<TarvoAsyncExtension::Task> tasks = {LoadPixel(a), LoadPixel(b), LoadPixel(c)};
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard lock(mutex);
        return !order.empty();
    }));
    // Three operations were queued and the worker has taken one, which leaves 2.
    EXPECT_EQ(TarvoAsyncWorker::QueuedCount(), 2u) << "the others wait while the first runs";
    allQueued.Open();
    ASSERT_TRUE(Eventually([&] {
        for (const auto& task : tasks)
            if (!task->IsDone())
                return false;
        return true;
    }));
    for (const auto& task : tasks)
        EXPECT_TRUE(task->Result());
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<const TarvoProcessor*>{a.get(), b.get(), c.get()}));
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "not on the caller's thread";
    // The second and third LoadPixel calls met a worker that was already running, held at the
    // gate, so neither started another.
    EXPECT_EQ(starts, 1);
}

TEST_F(TarvoAsyncWorkerTest, EndsAfterTwentyOneEmptyPollsAndStartsAgainForANewOperation)
{
    std::mutex mutex;
    std::vector<int> polls;
    std::atomic<int> starts{0};
    std::atomic<int> ends{0};
    TarvoTest::WorkerHooks hooks;
    hooks.WorkerStarted = [&] { ++starts; };
    hooks.EmptyPoll = [&](int idle) {
        std::lock_guard lock(mutex);
        polls.push_back(idle);
    };
    hooks.WorkerEnded = [&] { ++ends; };
    TarvoTest::SetWorkerHooks(hooks);

    auto processor = std::make_shared<TarvoProcessor>();
    const auto first = LoadPixel(processor);
    // Waits for WorkerEnded, not just for the task: the hook runs after the worker has marked
    // itself ended, so the IsWorkerRunning check below can't come too early.
    ASSERT_TRUE(Eventually([&] { return ends == 1; }));
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(TarvoAsyncWorker::IsWorkerRunning()) << "no thread stays alive with nothing to do";
    {
        std::vector<int> expected(21);  // written out, so a wrong constant fails too
        // Fills in 1, 2, ... 21. The comparison also fails if the worker polled an empty queue
        // before it took the operation, since that would add an entry.
        std::iota(expected.begin(), expected.end(), 1);
        std::lock_guard lock(mutex);
        EXPECT_EQ(polls, expected);
    }

    // Resizes the 1 x 1 image that the first worker loaded, so a width of 2 shows that the second
    // worker carried on with the same processor.
    const auto second = TarvoAsyncExtension::ResizeAsync(processor, 2, 1);
    ASSERT_TRUE(Eventually([&] { return second->IsDone() && ends == 2; }));
    EXPECT_TRUE(second->Result());
    EXPECT_EQ(processor->Width(), 2);
    EXPECT_EQ(starts, 2) << "a new operation after the end starts a new worker";
}

TEST_F(TarvoAsyncWorkerTest, AnOperationQueuedWhileTheWorkerEndsIsStillRun)
{
    Gate& atEnd = NewGate();
    Gate& release = NewGate();
    std::atomic<int> starts{0};
    std::atomic<int> endChecks{0};
    TarvoTest::WorkerHooks hooks;
    hooks.WorkerStarted = [&] { ++starts; };
    hooks.BeforeEndCheck = [&] {
        // The post-increment lets just the first end check stop at the gate. The second must pass
        // freely, or the worker could not end later in the test.
        if (endChecks++ == 0) {
            atEnd.Open();
            release.Wait();
        }
    };
    TarvoTest::SetWorkerHooks(hooks);

    const auto first = LoadPixel(std::make_shared<TarvoProcessor>());
    // From here until release opens, the worker stands between its last empty poll and taking the
    // start/end lock.
    ASSERT_TRUE(atEnd.Wait());
    // The worker has found the queue empty 21 times and is about to end: it still counts as running,
    // so this producer starts no new one.
    const auto late = LoadPixel(std::make_shared<TarvoProcessor>());
    EXPECT_TRUE(TarvoAsyncWorker::IsWorkerRunning());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(TarvoAsyncWorker::QueuedCount(), 1u);
    release.Open();

    ASSERT_TRUE(Eventually([&] { return late->IsDone(); }));
    EXPECT_TRUE(late->Result());
    EXPECT_EQ(starts, 1) << "the ending worker found the operation and ran it itself";
    // The late task completes before the worker ends, so endChecks is final only once the worker
    // is gone.
    ASSERT_TRUE(TarvoTest::WorkerIsIdle());
    // The first check found the late operation and went back to work; the second, after another
    // run of empty polls, ended the worker.
    EXPECT_EQ(endChecks, 2);
}

TEST_F(TarvoAsyncWorkerTest, ManyConcurrentProducersLoseNothingAndNeverDeadlock)
{
    constexpr int c_Producers = 8;
    constexpr int c_OperationsEach = 300;
    std::atomic<int> starts{0};
    TarvoTest::WorkerHooks hooks;
    hooks.WorkerStarted = [&] { ++starts; };
    TarvoTest::SetWorkerHooks(hooks);

    std::vector<std::shared_ptr<TarvoProcessor>> processors;
    // Sized before the threads start, so each producer appends to its own inner vector and needs
    // no lock.
    std::vector<std::vector<TarvoAsyncExtension::Task>> tasks(c_Producers);
    for (int p = 0; p < c_Producers; ++p)
        processors.push_back(std::make_shared<TarvoProcessor>());
    std::vector<std::thread> producers;
    // p is captured by value because the loop changes it while earlier threads are still running.
    for (int p = 0; p < c_Producers; ++p)
        producers.emplace_back([&, p] {
            // The load comes first so that the resizes after it have an image to work on.
            tasks[p].push_back(LoadPixel(processors[p]));
            for (int i = 1; i < c_OperationsEach; ++i) {
                // Widths cycle through 1 to 7, while the height, 1 + p, is different for each
                // producer and would reveal a mixed-up processor.
                tasks[p].push_back(TarvoAsyncExtension::ResizeAsync(processors[p], 1 + i % 7, 1 + p));
                // Gaps let the worker run dry, end and restart while others are queueing.
                if (i % 25 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    for (std::thread& producer : producers)
        producer.join();

    ASSERT_TRUE(Eventually([&] {
        for (const auto& list : tasks)
            for (const auto& task : list)
                if (!task->IsDone())
                    return false;
        return true;
    })) << "every queued operation completes";
    for (int p = 0; p < c_Producers; ++p) {
        for (const auto& task : tasks[p])
            EXPECT_FALSE(task->IsFaulted());
        // The last i is 299, and 299 % 7 is 5, so the final width is 6.
        EXPECT_EQ(processors[p]->Width(), 1 + (c_OperationsEach - 1) % 7) << "each producer's last resize ran last";
        EXPECT_EQ(processors[p]->Height(), 1 + p);
    }
    // How often the worker ends and restarts depends on timing, so only the lower bound can be
    // checked.
    EXPECT_GE(starts, 1);
}

TEST_F(TarvoAsyncWorkerTest, AFailedStepFailsOnlyItsOwnTask)
{
    auto processor = std::make_shared<TarvoProcessor>();
    const auto bad = TarvoAsyncExtension::LoadAsync(processor, {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    const auto good = LoadPixel(processor);
    auto unknown = std::make_shared<TarvoTask<bool>>();
    // Built by hand, because the helpers used elsewhere in these tests queue known operation
    // types.
    Operation strange;
    strange.OperationType = static_cast<TarvoAsyncOperationType>(9);
    strange.Handle = processor;
    strange.TaskCompletionSource = unknown;
    TarvoAsyncWorker::Enqueue(std::move(strange));
    // The worker that served the two loads may have ended by now, so one is started if needed.
    TarvoAsyncWorker::RunWorkerThreadIfNeed();

    ASSERT_TRUE(Eventually([&] { return bad->IsDone() && good->IsDone() && unknown->IsDone(); }));
    EXPECT_TRUE(bad->IsFaulted());
    try {
        bad->Result();
    } catch (const std::runtime_error& error) {
        // rfind with position 0 tests for a prefix; the rest of the text is the decoder's own
        // reason and is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Cannot decode the PNG image: ", 0), 0u) << error.what();
    }
    EXPECT_TRUE(good->Result()) << "the next operation still runs";
    EXPECT_THROW(unknown->Result(), std::out_of_range);
}
