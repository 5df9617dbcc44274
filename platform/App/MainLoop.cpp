/*
 * Connects SDL, the input and the window to the runtime's frame phases, and paces the frames. The
 * constructor installs two callbacks, one that drains SDL's queue and one that swaps the buffers,
 * so Run itself calls neither; it measures time, runs a frame and waits. Both callbacks capture
 * this, which is why the destructor takes them out again.
 */
#include "platform/App/MainLoop.h"

#include <SDL.h>

#include <thread>

#include "platform/App/Application.h"
#include "platform/App/Window.h"
#include "platform/Input/Input.h"

namespace Platform {
namespace {

// Sleeping is only as precise as the scheduler; the last stretch before a frame's deadline is spun.
constexpr auto c_SpinMargin = std::chrono::microseconds(1500);

}  // namespace

MainLoop::MainLoop(Runtime& runtime, Application& application, Input& input, Window* window)
    : m_Runtime(runtime), m_Application(application), m_Input(input), m_Window(window)
{
    m_Input.SetEventSource([this] { PumpEvents(); });
    m_PresentHandler = m_Runtime.AddPhaseHandler(FramePhase::Present, [this] { Present(); });
}

MainLoop::~MainLoop()
{
    m_Input.SetEventSource(nullptr);
    m_Runtime.RemovePhaseHandler(m_PresentHandler);
}

void MainLoop::PumpEvents()
{
    m_Application.PollQuitSignal();
    if (!m_Window)
        return;
    const int windowHeight = m_Window->Size().y;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The application gets first refusal; what it handles does not reach the input. The text
        // is freed below in either case, so neither may keep the event's pointer.
        if (!m_Application.HandleEvent(event))
            m_Input.QueueSdlEvent(event, windowHeight);
        // These carry text that SDL allocated for the reader.
        if (event.type == SDL_TEXTEDITING_EXT)
            SDL_free(event.editExt.text);
        else if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT)
            SDL_free(event.drop.file);
    }
}

void MainLoop::Present()
{
    if (!m_Window)
        return;
    // With a frame limit the limiter paces the frames; waiting for the display as well would
    // halve the rate whenever the two disagree.
    const double target = m_Runtime.Clock().TargetFrameSeconds();
    // The stored target starts at -1, so the first Present sets the swap interval even when the
    // target is 0.
    if (target != m_AppliedFrameSeconds) {
        m_AppliedFrameSeconds = target;
        m_Window->Gl().SetVsync(target == 0);
    }
    m_Window->Gl().SwapBuffers();
}

void MainLoop::WaitUntil(Clock::time_point deadline)
{
    // For a deadline 16.7 ms away this sleeps about 15.2 ms and yields through the rest. A
    // deadline already past returns at once.
    const auto sleepUntil = deadline - c_SpinMargin;
    if (Clock::now() < sleepUntil)
        std::this_thread::sleep_until(sleepUntil);
    while (Clock::now() < deadline)
        std::this_thread::yield();
}

void MainLoop::Run(int maxFrames)
{
    Clock::time_point previous{};
    bool first = true;
    while (!m_Application.IsQuitRequested()) {
        const auto start = Clock::now();
        // Measured from start to start, so the wait of the previous frame is included. The first
        // frame has no predecessor and gets 0.
        const double delta = first ? 0.0 : std::chrono::duration<double>(start - previous).count();
        previous = start;
        first = false;

        m_Runtime.RunFrame(delta);
        ++m_Frames;

        if (maxFrames > 0 && m_Frames >= maxFrames)
            m_Application.Quit();
        m_Application.PollQuitSignal();
        // Leaving here skips the wait, so quitting does not sit out the last frame's time.
        if (m_Application.IsQuitRequested())
            break;

        const double target = m_Runtime.Clock().TargetFrameSeconds();
        // The deadline counts from the frame's start: 5 ms of work against a 20 ms target leaves
        // 15 ms to wait.
        if (target > 0)
            WaitUntil(start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(target)));
    }
    m_Application.NotifyQuitting();
}

}  // namespace Platform
