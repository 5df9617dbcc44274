#pragma once
// The outcome of an image operation run on the image worker: completed once from any thread with a
// result or an exception, polled by the main thread once per frame. Wait for it in a routine with
//
//     co_await Platform::WaitFor(task);
//     task->Result();  // the result, or the operation's exception rethrown
//
// (WaitFor polls IsDone() once per frame on the main thread.)

#include <atomic>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Oskelt::Tarvo {

template <class T>
class TarvoTask {
public:
    /// True once the operation has ended with a result or an exception.
    bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
    /// True once done with an exception.
    bool IsFaulted() const { return IsDone() && m_Error != nullptr; }
    /// The result, or the operation's exception rethrown; std::logic_error before IsDone().
    const T& Result()
    {
        if (!IsDone())
            throw std::logic_error("The image operation has not finished yet");
        if (m_Error)
            std::rethrow_exception(m_Error);
        return *m_Value;
    }
    /// The exception of a failed operation; null otherwise (and before IsDone()).
    std::exception_ptr Exception() const { return IsDone() ? m_Error : nullptr; }

    /// Completes with `value`; a task completes once.
    void SetResult(T value)
    {
        CheckNotDone();
        m_Value.emplace(std::move(value));
        m_Done.store(true, std::memory_order_release);
    }
    /// Completes with `error`; a task completes once.
    void SetException(std::exception_ptr error)
    {
        CheckNotDone();
        m_Error = std::move(error);
        m_Done.store(true, std::memory_order_release);
    }

private:
    void CheckNotDone() const
    {
        if (m_Done.load(std::memory_order_acquire))
            throw std::logic_error("The image operation has already finished");
    }

    // Written by the one completer before m_Done is set; read by others only after they see it.
    std::optional<T> m_Value;
    std::exception_ptr m_Error;
    std::atomic<bool> m_Done{false};
};

}  // namespace Oskelt::Tarvo
