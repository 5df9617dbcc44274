/*
 * Sets up, checks and drives one GL context on an SDL window, for the profile chosen at build
 * time. RequestAttributes must run before the window is created, because SDL reads these
 * attributes then; the constructor creates the context and asks epoxy what the driver really gave.
 * The remaining methods work on that same window and context pair.
 */
#include "platform/Gl/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace Platform {

void GlContext::RequestAttributes()
{
    // Drops whatever was requested earlier; the ES branch sets no context flags, so old ones would
    // otherwise carry over.
    SDL_GL_ResetAttributes();
    if constexpr (c_GlProfile == GlProfile::Es30) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // The UI masks with the stencil buffer of the default framebuffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

GlContext::GlContext(SDL_Window* window) : m_Window(window), m_Context(SDL_GL_CreateContext(window))
{
    if (!m_Context)
        throw std::runtime_error(std::string("Could not create the ") + std::string(GlProfileName(c_GlProfile)) +
                                 " context: " + SDL_GetError());
    // A driver may hand out another kind or an older version than asked for.
    const bool desktop = epoxy_is_desktop_gl();
    // epoxy reports major * 10 + minor, so 3.3 is 33. The query needs a current context, which
    // SDL_GL_CreateContext has just provided.
    const int version = epoxy_gl_version();
    // Kind and version must both fit: an ES build takes ES 3.2 (32) but turns down desktop 4.6
    // (46).
    const bool usable = c_GlProfile == GlProfile::Es30 ? !desktop && version >= 30 : desktop && version >= 33;
    if (!usable) {
        // A constructor that throws gets no destructor call, so the context has to be deleted
        // here.
        SDL_GL_DeleteContext(m_Context);
        throw std::runtime_error(std::string("The graphics driver offers no ") +
                                 std::string(GlProfileName(c_GlProfile)) + " (it gave version " +
                                 std::to_string(version / 10) + "." + std::to_string(version % 10) + ")");
    }
}

GlContext::~GlContext()
{
    SDL_GL_DeleteContext(m_Context);
}

void GlContext::MakeCurrent()
{
    if (SDL_GL_MakeCurrent(m_Window, m_Context) != 0)
        throw std::runtime_error(std::string("Could not make the GL context current: ") + SDL_GetError());
}

void GlContext::SwapBuffers()
{
    SDL_GL_SwapWindow(m_Window);
}

glm::ivec2 GlContext::DrawableSize() const
{
    // On a high-DPI display this can be larger than the window's size in screen coordinates.
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

bool GlContext::SetVsync(bool enabled)
{
    if (!enabled)
        return SDL_GL_SetSwapInterval(0) == 0;
    // Adaptive sync lets a late frame through at once instead of waiting a whole refresh.
    return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

std::string GlContext::Description() const
{
    const auto text = [](GLenum name) {
        // glGetString returns null on an error, and a std::string must not be built from null.
        const auto* value = reinterpret_cast<const char*>(glGetString(name));
        return std::string(value ? value : "?");
    };
    return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

}  // namespace Platform
