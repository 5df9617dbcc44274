#pragma once
// Resumable per-frame routines on C++20 coroutines. A routine is a function returning
// Routine that waits with `co_await`:
//
//     Routine FadeOut() {
//         co_await WaitSeconds(0.5f);          // scaled time
//         co_await WaitUntil([&] { return loaded; });
//         co_await NextFrame();
//         co_await EndOfFrame();               // after rendering, before present
//         co_await ChildRoutine();             // runs the child, resumes when it ends
//     }
//
// Routines are started by a component (Component::StartRoutine) and stop with it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

using RoutineId = uint64_t;

enum class WaitKind { None, NextFrame, ScaledSeconds, UnscaledSeconds, Condition, EndOfFrame, Child };

class Routine;

/// What a suspended routine waits for; durations become deadlines when the routine suspends.
struct WaitRequest {
    WaitKind Kind = WaitKind::None;
    double Seconds = 0;
    std::function<bool()> Condition;
    struct ChildFrame* Child = nullptr;
};

class Routine {
public:
    struct promise_type {
        WaitRequest Wait;
        std::exception_ptr Error;
        std::shared_ptr<bool> Finished = std::make_shared<bool>(false);

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept
        {
            *Finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            if (m_Handle)
                m_Handle.destroy();
            m_Handle = std::exchange(other.m_Handle, nullptr);
        }
        return *this;
    }
    ~Routine()
    {
        if (m_Handle)
            m_Handle.destroy();
    }

    /// Gives up ownership of the coroutine frame (to the scheduler).
    Handle Release() { return std::exchange(m_Handle, nullptr); }

    /// Awaiting a routine runs it as a child; the parent resumes once it has ended.
    auto operator co_await() &&;

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

/// A child routine handed from its parent to the scheduler.
struct ChildFrame {
    Routine::Handle Handle;
};

/// Awaiter behind every wait: records the request in the suspended routine's promise.
struct WaitAwaiter {
    WaitRequest Request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().Wait = std::move(Request); }
    void await_resume() const noexcept {}
};

struct ChildAwaiter {
    std::unique_ptr<ChildFrame> Child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle)
    {
        handle.promise().Wait = WaitRequest{WaitKind::Child, 0, {}, Child.release()};
    }
    void await_resume() const noexcept {}
};

inline auto Routine::operator co_await() &&
{
    return ChildAwaiter{std::make_unique<ChildFrame>(ChildFrame{Release()})};
}

/// Resumes in the next frame.
inline WaitAwaiter NextFrame() { return {WaitRequest{WaitKind::NextFrame}}; }
/// Resumes once `seconds` of scaled time have passed.
inline WaitAwaiter WaitSeconds(float seconds) { return {WaitRequest{WaitKind::ScaledSeconds, seconds}}; }
/// Resumes once `seconds` of real time have passed.
inline WaitAwaiter WaitSecondsRealtime(float seconds) { return {WaitRequest{WaitKind::UnscaledSeconds, seconds}}; }
/// Resumes in the first later frame in which `condition` holds.
inline WaitAwaiter WaitUntil(std::function<bool()> condition)
{
    return {WaitRequest{WaitKind::Condition, 0, std::move(condition)}};
}
/// Resumes at the end of this frame, after rendering (screen captures are taken there).
inline WaitAwaiter EndOfFrame() { return {WaitRequest{WaitKind::EndOfFrame}}; }
/// Resumes once an asynchronous operation (anything with IsDone()) is done.
template <class Operation>
WaitAwaiter WaitFor(std::shared_ptr<Operation> operation)
{
    return WaitUntil([operation = std::move(operation)] { return operation->IsDone(); });
}

}  // namespace Platform
