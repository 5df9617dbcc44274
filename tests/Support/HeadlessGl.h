#pragma once
// A GL context with no display, as the GL tests and the benchmarks draw with: the offscreen video
// driver and the software renderer (unless the environment names others), a window and its GL
// device, the current render device while it lives.

#include <stdlib.h>

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/App/Window.h"
#include "platform/Render/GlRenderDevice.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/RenderTexturePool.h"

namespace TestSupport {

/// Chooses the offscreen video driver and the software renderer, unless the environment names others.
inline void UseHeadlessVideo()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
}

class HeadlessGl {
public:
    /// A headless window of `size` and its device, made the current device; throws when no GL
    /// context can be made.
    explicit HeadlessGl(glm::ivec2 size, const std::string& title = "headless")
    {
        UseHeadlessVideo();
        // Made first, so that the pool outlives a context kept in a static until the process ends.
        Platform::RenderTexturePool::Shared();
        m_Window.emplace(Platform::WindowSettings{title, size});
        m_Device.emplace(m_Window->Gl());
        Platform::IRenderDevice::SetCurrent(&*m_Device);
    }
    /// Frees the pooled render textures, which belong to this device, and leaves no current device.
    ~HeadlessGl()
    {
        Platform::RenderTexturePool::Shared().Trim();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    /// The GL device.
    Platform::GlRenderDevice& Device() { return *m_Device; }

private:
    std::optional<Platform::Window> m_Window;  // outlives the device made on its context
    std::optional<Platform::GlRenderDevice> m_Device;
};

}  // namespace TestSupport
