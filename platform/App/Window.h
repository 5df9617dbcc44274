#pragma once
// The game's one window with its GL context. Creating it starts SDL's video; with
// SDL_VIDEODRIVER=offscreen it needs no display (Mesa EGL).

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/Gl/GlContext.h"

struct SDL_Window;

namespace Platform {

struct WindowSettings {
    std::string Title = "Oskelt";
    /// Size in window pixels; on a real display, made smaller (same shape) where it would not fit.
    glm::ivec2 Size{1280, 720};
};

class Window {
public:
    /// Opens the window, fitted to the first display and centred on it, and its current GL context;
    /// throws std::runtime_error on failure.
    explicit Window(const WindowSettings& settings = {});
    /// Closes the window and stops SDL's video.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The SDL window.
    SDL_Window* Handle() const { return m_Window; }
    /// SDL's id of the window, which its events carry.
    uint32_t Id() const;
    /// The GL context.
    GlContext& Gl() { return *m_Gl; }

    /// Size in window pixels (the pointer's coordinates).
    glm::ivec2 Size() const;
    /// Size of the default framebuffer in pixels.
    glm::ivec2 DrawableSize() const { return m_Gl->DrawableSize(); }
    /// Resizes the window, made smaller (same shape) where the display's usable area is, and centres
    /// it on its display (in windowed mode; a full-screen window keeps the desktop's size).
    void SetSize(glm::ivec2 size);
    /// Switches between a full-screen window (borderless, at the desktop's size) and windowed.
    void SetFullScreenDesktop(bool fullScreen);
    /// True while the window is a full-screen window.
    bool IsFullScreen() const;
    /// Size of the desktop of the display the window is on, or {0, 0} when unknown.
    glm::ivec2 DesktopSize() const;

private:
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<GlContext> m_Gl;
};

}  // namespace Platform
