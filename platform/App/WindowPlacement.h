#pragma once
// Where a window of a wanted size goes on a display: as large as asked when it fits, else smaller
// with the same shape, centred in the display's usable area (the desktop without its panels).

#include <glm/vec2.hpp>

namespace Platform {

/// A rectangle in desktop pixels.
struct ScreenRect {
    glm::ivec2 Position{0};
    glm::ivec2 Size{0};
};

/// The window manager's decorations around a window's client area, in pixels.
struct WindowBorders {
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
};

/// The client area of a window asking for `wanted` on a display whose usable area is `usable`:
/// `wanted` itself when it fits with its borders, else scaled down to fit, keeping its shape; then
/// placed so that the whole window, borders included, is centred. An empty `usable` keeps `wanted`
/// and centres nothing (the position is the usable area's corner).
ScreenRect PlaceWindow(glm::ivec2 wanted, const ScreenRect& usable, const WindowBorders& borders = {});

}  // namespace Platform
