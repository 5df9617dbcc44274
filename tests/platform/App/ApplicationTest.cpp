/*
 * Drives an Application with hand-made SDL events, direct calls and raised signals, and checks
 * when it raises Quitting and Paused and which settings it keeps or refuses. Headless joins it to
 * a Runtime, an Input and a MainLoop without a window. Tests subscribe or add phase handlers first
 * and then call Run, which steps frames until a quit is requested or the frame limit is reached.
 * The loop's end, a direct NotifyQuitting and the destructor can each lead to Quitting, so the
 * tests count that a subscriber hears it once.
 */
#include "platform/App/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "Support/LogCapture.h"
#include "platform/App/MainLoop.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"

using Platform::Application;
using Platform::FramePhase;

namespace {

SDL_Event WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event QuitEvent()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

struct QuitPath {
    std::string Name;
    std::function<void(Application&)> Fire;
    // Marks the paths that go through std::raise and ignore the Application they are given, so
    // that a test can keep to one signal per run.
    bool IsSignal = false;
};

const std::vector<QuitPath>& QuitPaths()
{
    static const std::vector<QuitPath> paths = {
        {"QuitRequest", [](Application& app) { app.Quit(); }},
        {"WindowClose", [](Application& app) { app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE)); }},
        {"SdlQuit", [](Application& app) { app.HandleEvent(QuitEvent()); }},
        {"Sigterm", [](Application&) { std::raise(SIGTERM); }, true},
        {"Sigint", [](Application&) { std::raise(SIGINT); }, true},
    };
    return paths;
}

// The loop's parts without a window: no platform events are read and nothing is shown.
struct Headless {
    // The order of these members matters: Input takes Runtime, and Loop takes both, so they must
    // be built before it and destroyed after it.
    Platform::Runtime Runtime;
    Platform::Input Input{Runtime};
    Platform::MainLoop Loop;
    Headless(Application& app) : Loop(Runtime, app, Input, nullptr) {}
};

}  // namespace

TEST(Application, EveryQuitPathEndsTheLoopAfterItsFrameAndRaisesQuittingOnce)
{
    for (const auto& path : QuitPaths()) {
        SCOPED_TRACE(path.Name);
        TestSupport::LogCapture log;
        int quitting = 0;
        // Starting at -1 tells a handler that never reached frame 3 apart from one that found no
        // Quitting raised yet, which gives 0.
        int quittingBeforePath = -1;
        {
            Application app;
            // The counter lives outside this block so that a raise from the destructor of app
            // could still be counted.
            app.Quitting.Subscribe([&] { ++quitting; });
            Headless host(app);
            host.Runtime.AddPhaseHandler(FramePhase::PerFrameEvent, [&] {
                if (host.Runtime.Clock().FrameCount() != 3)
                    return;
                quittingBeforePath = quitting;
                // With QuitRequest as the path, the loop below also fires WindowClose, SdlQuit and
                // Sigterm. With Sigterm or Sigint as the path, it fires just the three that are
                // not signals.
                path.Fire(app);
                // Later paths in the same frame change nothing. One signal per run: a second
                // one ends the process, by design.
                for (const auto& other : QuitPaths())
                    if (other.Name != path.Name && (!other.IsSignal || (!path.IsSignal && other.Name == "Sigterm")))
                        other.Fire(app);
            });
            host.Loop.Run();
            // The quit is requested inside frame 3, so a count of 3 means that this frame was
            // still finished and no fourth one began.
            EXPECT_EQ(host.Loop.FramesRun(), 3);
            EXPECT_EQ(quittingBeforePath, 0);
            EXPECT_EQ(quitting, 1);
            EXPECT_TRUE(app.HasQuit());

            // Paths that fire after the loop has ended, and the end of the application itself.
            app.Quit();
            app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
            app.NotifyQuitting();
        }
        // Checked again after the destructor has run, which must not add a raise of its own.
        EXPECT_EQ(quitting, 1);
    }
}

TEST(Application, AFrameLimitEndsTheLoopThroughTheQuitPath)
{
    int quitting = 0;
    Application app;
    app.Quitting.Subscribe([&] { ++quitting; });
    Headless host(app);
    host.Loop.Run(5);
    EXPECT_EQ(host.Loop.FramesRun(), 5);
    EXPECT_EQ(quitting, 1);
}

TEST(Application, DestroyingTheApplicationRaisesQuittingWhenNoLoopDid)
{
    int quitting = 0;
    {
        Application app;
        app.Quitting.Subscribe([&] { ++quitting; });
        EXPECT_EQ(quitting, 0);
    }
    EXPECT_EQ(quitting, 1);
}

TEST(Application, AQuitHandlerThatFailsOrQuitsAgainLeavesOneRaise)
{
    TestSupport::LogCapture log;
    Application app;
    int quitting = 0;
    // The first handler calls NotifyQuitting from inside the raise and then throws. The nested
    // call must not start a second round, and the exception must neither keep the next subscriber
    // from running nor leave Run; it ends up in the log as an error.
    app.Quitting.Subscribe([&] {
        app.NotifyQuitting();
        throw std::runtime_error("disk full");
    });
    app.Quitting.Subscribe([&] { ++quitting; });
    Headless host(app);
    host.Loop.Run(1);
    EXPECT_EQ(quitting, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "disk full"));
}

TEST(Application, MinimiseAndRestoreRaisePausedOnEachChange)
{
    Application app;
    std::vector<bool> raised;
    app.Paused.Subscribe([&](bool paused) { raised.push_back(paused); });

    // Six events give four raises: minimise (true), a repeat that is dropped, restore (false),
    // another dropped repeat, minimise (true), and maximise (false), which also ends the pause.
    app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(app.IsPaused());
    app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(app.IsPaused());
    app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    app.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MAXIMIZED));

    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(app.IsQuitRequested());
}

TEST(Application, TheLimiterKeepsFramesToTheTargetRate)
{
    Application app;
    Headless host(app);
    // A rate of 100 means 10 ms per frame. Ten frames have nine gaps between their starts, hence
    // at least 0.09 seconds in total.
    host.Runtime.Clock().SetTargetFrameRate(100);
    std::vector<float> deltas;
    host.Runtime.AddPhaseHandler(FramePhase::PerFrameEvent,
                                 [&] { deltas.push_back(host.Runtime.Clock().UnscaledDeltaTime()); });
    const auto start = std::chrono::steady_clock::now();
    host.Loop.Run(10);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Lower bounds only: a loaded machine may run slower, never faster.
    EXPECT_GE(elapsed, 0.09);
    ASSERT_EQ(deltas.size(), 10u);
    // The first frame has no earlier one to measure from. The later bound of 0.0099 leaves a
    // little room below 0.01 for rounding.
    EXPECT_EQ(deltas[0], 0.0f);
    for (size_t i = 1; i < deltas.size(); ++i)
        EXPECT_GE(deltas[i], 0.0099f) << "frame " << i;
}

TEST(Application, ScreenSettingsWithoutAWindowAreKeptAndBadSizesRefused)
{
    Application app;
    EXPECT_FALSE(Application::IsMobilePlatform());
    EXPECT_EQ(app.ScreenSize(), glm::ivec2(0));
    app.SetResolution(1600, 900);
    app.SetFullScreenMode(Platform::FullScreenMode::FullScreenWindow);
    EXPECT_EQ(app.Resolution(), glm::ivec2(1600, 900));
    EXPECT_EQ(app.GetFullScreenMode(), Platform::FullScreenMode::FullScreenWindow);
    // A zero or negative side is refused before anything is stored, so 1600 by 900 is still there
    // afterwards.
    EXPECT_THROW(app.SetResolution(0, 900), std::invalid_argument);
    EXPECT_THROW(app.SetResolution(1600, -1), std::invalid_argument);
    EXPECT_EQ(app.Resolution(), glm::ivec2(1600, 900));
}

TEST(Application, OnlyWebAddressesAreOpened)
{
    TestSupport::LogCapture log;
    // Local files, something that looks like a command line option, a program path, a script
    // scheme and an empty string are all turned down, with one warning for each of the five.
    for (const char* address : {"file:///etc/passwd", "--help", "/usr/bin/xterm", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(Application::OpenUrl(address));
    }
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 5);
}
