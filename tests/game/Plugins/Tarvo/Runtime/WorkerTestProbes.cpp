// This test program's worker probes: they run the hooks the tests set with SetWorkerHooks.

#include "game/Plugins/Tarvo/Runtime/TarvoWorkerProbes.h"
#include "WorkerTestSupport.h"

#include <memory>
#include <mutex>
#include <utility>

namespace TarvoTest {
namespace {

std::mutex& HooksLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const WorkerHooks>& CurrentHooks()
{
    static std::shared_ptr<const WorkerHooks> hooks = std::make_shared<WorkerHooks>();
    return hooks;
}

// The hooks as they are now; called outside the lock, since a hook may hold the worker.
std::shared_ptr<const WorkerHooks> Hooks()
{
    std::lock_guard lock(HooksLock());
    return CurrentHooks();
}

}  // namespace

void SetWorkerHooks(WorkerHooks hooks)
{
    auto replacement = std::make_shared<const WorkerHooks>(std::move(hooks));
    std::lock_guard lock(HooksLock());
    CurrentHooks() = std::move(replacement);
}

}  // namespace TarvoTest

namespace Oskelt::Tarvo::TarvoWorkerProbes {

void WorkerStarted()
{
    if (const auto hooks = TarvoTest::Hooks(); hooks->WorkerStarted)
        hooks->WorkerStarted();
}

void BeforeOperation(const TarvoAsyncWorker::TarvoAsyncOperation& operation)
{
    if (const auto hooks = TarvoTest::Hooks(); hooks->BeforeOperation)
        hooks->BeforeOperation(operation);
}

void EmptyPoll(int emptyPolls)
{
    if (const auto hooks = TarvoTest::Hooks(); hooks->EmptyPoll)
        hooks->EmptyPoll(emptyPolls);
}

void BeforeEndCheck()
{
    if (const auto hooks = TarvoTest::Hooks(); hooks->BeforeEndCheck)
        hooks->BeforeEndCheck();
}

void WorkerEnded()
{
    if (const auto hooks = TarvoTest::Hooks(); hooks->WorkerEnded)
        hooks->WorkerEnded();
}

}  // namespace Oskelt::Tarvo::TarvoWorkerProbes
