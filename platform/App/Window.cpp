#include "platform/App/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/App/WindowPlacement.h"
#include "platform/Core/Log.h"

namespace Platform {
namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// An offscreen or dummy window is on no screen: its display's size is made up, nothing to fit.
bool OnARealScreen()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

// The display's usable area (without panels and docks), or an empty one when there is nothing to fit.
ScreenRect UsableArea(int display)
{
    SDL_Rect bounds{};
    if (display < 0 || !OnARealScreen() || SDL_GetDisplayUsableBounds(display, &bounds) != 0)
        return {};
    return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

}  // namespace

Window::Window(const WindowSettings& settings)
{
    // The application handles SIGINT and SIGTERM itself, through its own quit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Long compositions (a Chinese sentence) arrive whole instead of cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Could not start the video system");
    GlContext::RequestAttributes();
    // Opened at its size and place at once: a window resized after it is shown lands off centre.
    // The decorations are not known before it is shown; a later SetSize takes them into account.
    const ScreenRect usable = UsableArea(0);
    const ScreenRect place = PlaceWindow(settings.Size, usable);
    const bool centred = usable.Size.x > 0;
    m_Window = SDL_CreateWindow(settings.Title.c_str(), centred ? place.Position.x : SDL_WINDOWPOS_CENTERED,
                                centred ? place.Position.y : SDL_WINDOWPOS_CENTERED, place.Size.x, place.Size.y,
                                SDL_WINDOW_OPENGL);
    if (!m_Window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Could not open the window: " + error);
    }
    try {
        m_Gl = std::make_unique<GlContext>(m_Window);
    } catch (...) {
        SDL_DestroyWindow(m_Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    // SDL starts text input with the video system; the input method should open only for a text field.
    SDL_StopTextInput();
}

Window::~Window()
{
    m_Gl.reset();
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::Id() const
{
    return SDL_GetWindowID(m_Window);
}

glm::ivec2 Window::Size() const
{
    glm::ivec2 size(0);
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

void Window::SetSize(glm::ivec2 size)
{
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    const ScreenRect usable = UsableArea(display);
    if (usable.Size.x <= 0) {
        SDL_SetWindowSize(m_Window, size.x, size.y);
        return;
    }
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(m_Window, &borders.Top, &borders.Left, &borders.Bottom, &borders.Right) != 0)
        borders = {};
    const ScreenRect place = PlaceWindow(size, usable, borders);
    SDL_SetWindowSize(m_Window, place.Size.x, place.Size.y);
    SDL_SetWindowPosition(m_Window, place.Position.x, place.Position.y);
}

void Window::SetFullScreenDesktop(bool fullScreen)
{
    if (SDL_SetWindowFullscreen(m_Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Could not change the full-screen mode: ") + SDL_GetError());
}

bool Window::IsFullScreen() const
{
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

glm::ivec2 Window::DesktopSize() const
{
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    SDL_DisplayMode mode{};
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0)
        return glm::ivec2(0);
    return glm::ivec2(mode.w, mode.h);
}

}  // namespace Platform
