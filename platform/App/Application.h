#pragma once
// Application services: quitting, pause and resume, the screen and window modes, opening a
// web address. One application exists per run; game code reaches it as Application::Current().
//
// Every way of leaving (Quit(), closing the window, SIGINT or SIGTERM, the end of the main
// loop, destroying the application) raises Quitting exactly once, while the window still exists.

#include <string>

#include <glm/vec2.hpp>

#include "platform/Core/Event.h"

union SDL_Event;

namespace Platform {

class Window;

enum class FullScreenMode {
    Windowed,          // a window of the chosen resolution
    FullScreenWindow,  // a borderless window covering the desktop, at the desktop's resolution
};

class Application {
public:
    /// Creates the application, makes it current and takes over SIGINT and SIGTERM (restored by the destructor).
    Application();
    /// Raises Quitting when it was not raised yet.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application; throws when there is none.
    static Application& Current();
    /// True while an application exists.
    static bool Exists();

    /// Raised with true when the application is paused (its window minimised) and with false
    /// when it resumes (the window restored); handlers run guarded.
    Event<bool> Paused;
    /// Raised once, when the application quits, before the window goes away; handlers run guarded.
    Event<> Quitting;

    /// Asks the application to quit: the main loop ends after the current frame.
    void Quit();
    /// True once a quit was asked for, by any path.
    bool IsQuitRequested() const { return m_QuitRequested; }
    /// Raises Quitting unless it was raised before (the main loop calls this on leaving).
    void NotifyQuitting();
    /// True once Quitting was raised.
    bool HasQuit() const { return m_QuitRaised; }
    /// Turns a SIGINT or SIGTERM received since the last call into a quit request.
    void PollQuitSignal();

    /// True while the application is paused.
    bool IsPaused() const { return m_Paused; }
    /// Pauses or resumes; raises Paused only on a change.
    void SetPaused(bool paused);

    /// Handles an application or window event (quit, close, minimise, restore); returns false
    /// for any other event, which is left to input.
    bool HandleEvent(const SDL_Event& event);

    /// True on a phone or tablet; this build is for desktops.
    static constexpr bool IsMobilePlatform() { return false; }
    /// Opens an http or https address in the system's browser; false (logged) when it cannot.
    static bool OpenUrl(const std::string& url);

    /// Sets the window the screen services act on (null: none, as in tests); takes its size and mode.
    void AttachWindow(Window* window);
    /// Size of the desktop in pixels, or {0, 0} without a window.
    glm::ivec2 ScreenSize() const;
    /// Switches between windowed and a full-screen window.
    void SetFullScreenMode(FullScreenMode mode);
    /// The current full-screen mode.
    FullScreenMode GetFullScreenMode() const { return m_Mode; }
    /// Sets the window's size for windowed mode (applied at once when windowed, remembered
    /// otherwise); throws std::invalid_argument unless both are positive.
    void SetResolution(int width, int height);
    /// The windowed resolution last set.
    glm::ivec2 Resolution() const { return m_Resolution; }

private:
    void ApplyWindowMode();

    Application* m_Previous;
    Window* m_Window = nullptr;
    bool m_QuitRequested = false;
    bool m_QuitRaised = false;
    bool m_Paused = false;
    FullScreenMode m_Mode = FullScreenMode::Windowed;
    glm::ivec2 m_Resolution{1280, 720};
};

}  // namespace Platform
