#pragma once
// A typed asset being loaded in the background; the main thread tests IsDone() once per frame.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Platform {

/// Where a background load joins the worker's queue.
enum class LoadOrder {
    Queued,  // behind every load queued before it
    First,   // ahead of every load not begun yet: an asset needed now
};

namespace Detail {

// Shared by the handle, the worker job and the store's completion step.
struct AsyncLoadState {
    // Written by the worker before it sets WorkerDone; read by the main thread only after.
    bool Found = false;
    std::vector<uint8_t> Bytes;
    std::shared_ptr<void> Prepared;
    std::exception_ptr Error;
    std::atomic<bool> WorkerDone{false};
    std::atomic<bool> Abandoned{false};

    // Main thread only.
    bool Done = false;
    std::shared_ptr<void> Result;
    std::function<void(AsyncLoadState&)> Finish;  // the main-thread step, run once when the worker is done

    /// Completes the load on the main thread once the worker is done; true when done.
    bool Poll();
    /// Blocks until the worker is done (at once when abandoned), then completes as Poll() does.
    void Wait();
    /// Called by the worker when it has written everything above: wakes Wait().
    void MarkWorkerDone();
};

}  // namespace Detail

template <class T>
class AssetRequest {
public:
    /// An empty request: done, with no asset.
    AssetRequest() = default;
    /// Wraps the state the asset store made.
    explicit AssetRequest(std::shared_ptr<Detail::AsyncLoadState> state) : m_State(std::move(state)) {}

    /// True once the load has ended (found, missing, failed or abandoned); call once per frame.
    /// The call that first sees the end runs the main-thread part of the loader and caches the asset.
    bool IsDone() { return !m_State || m_State->Poll(); }
    /// Blocks until the load has ended, then completes it as IsDone() does (for an asset needed now).
    void Wait()
    {
        if (m_State)
            m_State->Wait();
    }

    /// The loaded asset, or null when it is missing or the request was abandoned. Only after
    /// IsDone() returned true; rethrows the loader's failure.
    std::shared_ptr<T> Result() const
    {
        if (!m_State || m_State->Abandoned)
            return nullptr;
        if (!m_State->Done)
            throw std::logic_error("The asset load is not done yet");
        if (m_State->Error)
            std::rethrow_exception(m_State->Error);
        return std::static_pointer_cast<T>(m_State->Result);
    }

    /// Gives the load up: queued work is skipped and its result is never cached or returned.
    void Abandon()
    {
        if (!m_State)
            return;
        m_State->Abandoned = true;
        m_State->Result.reset();
    }

    /// True after Abandon().
    bool IsAbandoned() const { return m_State && m_State->Abandoned; }

private:
    std::shared_ptr<Detail::AsyncLoadState> m_State;
};

}  // namespace Platform
