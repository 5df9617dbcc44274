#pragma once
// The size of the screen the UI is drawn on: the render device's default framebuffer, which is
// the window's drawable area (the pointer's coordinates match it on the desktop).

#include <glm/vec2.hpp>

namespace Platform {

class Screen {
public:
    /// Width and height in pixels; {0, 0} while no render device is current.
    static glm::ivec2 Size();
};

}  // namespace Platform
