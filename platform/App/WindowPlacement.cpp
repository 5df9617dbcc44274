/*
 * Fits and centres a window by integer arithmetic alone, working on the outer size and returning
 * the client area.
 */
#include "platform/App/WindowPlacement.h"

#include <cstdint>

#include <glm/common.hpp>

namespace Platform {

ScreenRect PlaceWindow(glm::ivec2 wanted, const ScreenRect& usable, const WindowBorders& borders)
{
    const glm::ivec2 frame(borders.Left + borders.Right, borders.Top + borders.Bottom);
    const glm::ivec2 room = usable.Size - frame;
    if (room.x <= 0 || room.y <= 0 || wanted.x <= 0 || wanted.y <= 0)
        return {usable.Position, wanted};

    glm::ivec2 size = wanted;
    // Wanting 1920x1080 in a room of 1280x1000 compares 1382400 with 1920000: width is tighter,
    // giving 1280x720.
    if (wanted.x > room.x || wanted.y > room.y) {
        // Compared in 64 bits: whichever side is tighter sets the scale, the other follows rounded down.
        const int64_t widthBound = int64_t(room.x) * wanted.y;
        const int64_t heightBound = int64_t(room.y) * wanted.x;
        if (widthBound <= heightBound)
            size = {room.x, static_cast<int>(widthBound / wanted.x)};
        else
            size = {static_cast<int>(heightBound / wanted.y), room.y};
        // Extreme shapes can round to zero: 4000x1 in a room 1000 wide gives height 0, raised to
        // 1.
        size = glm::max(size, glm::ivec2(1));
    }
    const glm::ivec2 corner = usable.Position + (usable.Size - (size + frame)) / 2;
    return {corner + glm::ivec2(borders.Left, borders.Top), size};
}

}  // namespace Platform
