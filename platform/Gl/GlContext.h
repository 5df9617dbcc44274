#pragma once
// The OpenGL context of a window, with its entry points (libepoxy) ready to call.

#include <string>

#include <glm/vec2.hpp>

#include "platform/Gl/GlProfile.h"

struct SDL_Window;

namespace Platform {

class GlContext {
public:
    /// Sets the context attributes of the build's profile; call before creating the window.
    static void RequestAttributes();

    /// Creates the context of `window` (made with SDL_WINDOW_OPENGL, which must outlive it)
    /// and makes it current; throws std::runtime_error when the profile is not available.
    explicit GlContext(SDL_Window* window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Makes this the context that GL calls go to on this thread.
    void MakeCurrent();
    /// Shows what was drawn into the default framebuffer.
    void SwapBuffers();
    /// Size of the default framebuffer in pixels.
    glm::ivec2 DrawableSize() const;
    /// Waits for the display's refresh at every swap (true) or not; returns false when the driver refuses.
    bool SetVsync(bool enabled);

    /// The profile of this context.
    GlProfile Profile() const { return c_GlProfile; }
    /// GL_VERSION and GL_RENDERER of the context, for the log.
    std::string Description() const;

private:
    SDL_Window* m_Window;
    void* m_Context;
};

}  // namespace Platform
