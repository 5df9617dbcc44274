/*
 * Carries a load from the worker to the main thread: the release store in MarkWorkerDone makes the
 * worker's plain writes visible to the acquire in Poll and Wait.
 */
#include "platform/Assets/AssetRequest.h"

namespace Platform::Detail {

bool AsyncLoadState::Poll()
{
    if (Done)
        return true;
    // Bytes and Prepared stay untouched here, as the worker may still be writing them.
    if (Abandoned) {
        Done = true;
        return true;
    }
    if (!WorkerDone.load(std::memory_order_acquire))
        return false;
    if (Finish) {
        try {
            Finish(*this);
        } catch (...) {
            Error = std::current_exception();
        }
        Finish = nullptr;
    }
    Bytes = {};
    Prepared.reset();
    Done = true;
    return true;
}

void AsyncLoadState::Wait()
{
    if (!Done && !Abandoned)
        WorkerDone.wait(false, std::memory_order_acquire);
    Poll();
}

void AsyncLoadState::MarkWorkerDone()
{
    WorkerDone.store(true, std::memory_order_release);
    WorkerDone.notify_all();
}

}  // namespace Platform::Detail
