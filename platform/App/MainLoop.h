#pragma once
// The frame loop: each frame reads the platform's events into the application and input
// (PollInput phase), runs the runtime's frame with the real time since the previous one,
// shows it (Present phase) and then waits out the rest of the clock's target frame time.

#include <chrono>

#include "platform/Core/Runtime.h"

namespace Platform {

class Application;
class Input;
class Window;

class MainLoop {
public:
    /// Plugs the loop into `runtime`'s phases; every argument must outlive it. Without a
    /// window (tests) no platform events are read and nothing is shown.
    MainLoop(Runtime& runtime, Application& application, Input& input, Window* window);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// Runs frames until the application is asked to quit, or asks it to quit itself after
    /// `maxFrames` frames when that is positive; then raises the application's Quitting.
    void Run(int maxFrames = 0);
    /// Frames run so far.
    int FramesRun() const { return m_Frames; }

    /// Reads every pending platform event: window and quit events to the application, the rest to input.
    void PumpEvents();

private:
    using Clock = std::chrono::steady_clock;

    void Present();
    static void WaitUntil(Clock::time_point deadline);

    Runtime& m_Runtime;
    Application& m_Application;
    Input& m_Input;
    Window* m_Window;
    Runtime::PhaseHandlerId m_PresentHandler;
    double m_AppliedFrameSeconds = -1;  // the target the swap interval was last set for
    int m_Frames = 0;
};

}  // namespace Platform
