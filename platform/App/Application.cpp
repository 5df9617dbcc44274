/*
 * Keeps the state of the running application: quit and pause requests, the current instance, and
 * the window mode. Quit requests from signals, SDL events and callers all end in one flag, while
 * the Quitting event is raised separately by NotifyQuitting, at the latest in the destructor.
 * Instances may nest: each remembers the one before it, and only the outermost installs and
 * restores the signal handlers. Window settings are remembered here and passed on to the attached
 * window.
 */
#include "platform/App/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <stdexcept>

#include <signal.h>

#include "platform/App/Window.h"
#include "platform/Core/Log.h"

namespace Platform {
namespace {

Application* g_Current = nullptr;

// Of a type that a signal handler may write; it holds the signal number, or 0 when none has come.
volatile std::sig_atomic_t g_QuitSignal = 0;
struct sigaction g_PreviousInterrupt;
struct sigaction g_PreviousTerminate;

// Only notes the signal: the frame loop turns it into a quit between frames. A second
// signal while the first is pending ends the process the default way, so a hung game can
// still be stopped from the terminal.
extern "C" void OnQuitSignal(int signal)
{
    if (g_QuitSignal != 0) {
        // The signal is blocked while its handler runs, so the raised one takes its default action
        // once this function returns.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_QuitSignal = signal;
}

void InstallQuitSignals()
{
    // Clears a signal left from an earlier application, which would otherwise quit this one at its
    // first poll.
    g_QuitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &g_PreviousInterrupt);
    sigaction(SIGTERM, &action, &g_PreviousTerminate);
}

void RestoreQuitSignals()
{
    sigaction(SIGINT, &g_PreviousInterrupt, nullptr);
    sigaction(SIGTERM, &g_PreviousTerminate, nullptr);
}

bool IsWebAddress(const std::string& url)
{
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

Application::Application() : m_Previous(g_Current)
{
    if (!m_Previous)
        InstallQuitSignals();
    g_Current = this;
}

Application::~Application()
{
    // Comes first, while g_Current still names this instance, so Quitting handlers can call
    // Current().
    NotifyQuitting();
    if (g_Current == this)
        g_Current = m_Previous;
    if (!m_Previous)
        RestoreQuitSignals();
}

Application& Application::Current()
{
    if (!g_Current)
        throw std::logic_error("The application is not running");
    return *g_Current;
}

bool Application::Exists()
{
    return g_Current != nullptr;
}

// Only sets the flag; handlers of Quitting are not run from here.
void Application::Quit()
{
    m_QuitRequested = true;
}

void Application::NotifyQuitting()
{
    if (m_QuitRaised)
        return;
    // Set before raising: a handler that asks to quit again must not raise it a second time.
    m_QuitRaised = true;
    m_QuitRequested = true;
    Log::Info("Quitting");
    Quitting.RaiseGuarded("Quit handler failed");
}

void Application::PollQuitSignal()
{
    // The flag test keeps the message from being logged at each poll. The signal number is not
    // cleared, so another signal still ends the process.
    if (g_QuitSignal != 0 && !m_QuitRequested) {
        Log::Info(g_QuitSignal == SIGINT ? "Interrupted: quitting" : "Terminated: quitting");
        Quit();
    }
}

void Application::SetPaused(bool paused)
{
    // Repeated reports of the same state raise no event, so handlers see only real changes.
    if (paused == m_Paused)
        return;
    m_Paused = paused;
    Paused.RaiseGuarded("Pause handler failed", paused);
}

bool Application::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        Quit();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT)
        return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Quit();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:  // a minimised window may be maximised directly
        SetPaused(false);
        break;
    default:
        break;
    }
    // Window events without a case above also count as handled.
    return true;
}

bool Application::OpenUrl(const std::string& url)
{
    // Only web addresses: anything else (a file path, an option-like "-x") would reach the
    // system's opener with another meaning.
    if (!IsWebAddress(url)) {
        Log::Warning("Not a web address, not opened: " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// Takes the mode from the window, replacing one chosen earlier. Null detaches the window but keeps
// the remembered mode and size.
void Application::AttachWindow(Window* window)
{
    m_Window = window;
    if (!m_Window)
        return;
    m_Mode = m_Window->IsFullScreen() ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
    // A full-screen window's size is not taken over, so it cannot become the size used on return
    // to windowed mode.
    if (m_Mode == FullScreenMode::Windowed)
        m_Resolution = m_Window->Size();
}

glm::ivec2 Application::ScreenSize() const
{
    return m_Window ? m_Window->DesktopSize() : glm::ivec2(0);
}

void Application::SetFullScreenMode(FullScreenMode mode)
{
    // An enum can hold a number outside its named members through a cast, so the value is checked
    // before it is stored.
    if (mode != FullScreenMode::Windowed && mode != FullScreenMode::FullScreenWindow)
        throw std::invalid_argument("Unknown full-screen mode " + std::to_string(static_cast<int>(mode)));
    m_Mode = mode;
    ApplyWindowMode();
}

void Application::SetResolution(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("The window size must be positive, not " + std::to_string(width) + "×" +
                                    std::to_string(height));
    // Kept even in full screen or without a window. After SetResolution(1280, 720) in full screen,
    // nothing is resized until ApplyWindowMode returns to windowed mode and applies 1280×720.
    m_Resolution = {width, height};
    if (m_Mode == FullScreenMode::Windowed && m_Window)
        m_Window->SetSize(m_Resolution);
}

void Application::ApplyWindowMode()
{
    if (!m_Window)
        return;
    if (m_Mode == FullScreenMode::FullScreenWindow) {
        m_Window->SetFullScreenDesktop(true);
    } else {
        // Full screen is left first, so the remembered size is applied to a windowed window.
        m_Window->SetFullScreenDesktop(false);
        m_Window->SetSize(m_Resolution);
    }
}

}  // namespace Platform
