#pragma once
// The pixels an image object holds: 8-bit channels, tightly packed, rows bottom first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tarvo/Tarvo.h"

namespace TarvoLib {

struct Pixmap {
    int32_t Width = 0;
    int32_t Height = 0;
    uint8_t Format = TARVO_FORMAT_NONE;
    std::vector<uint8_t> Pixels;

    /// True when there is no picture (nothing to copy, resize or clip).
    bool IsEmpty() const { return Format == TARVO_FORMAT_NONE || Width <= 0 || Height <= 0; }
};

/// Bytes per pixel of `format`: 3 for RGB, 4 for RGBA, 0 for anything else.
inline int BytesPerPixel(uint8_t format)
{
    return format == TARVO_FORMAT_RGB ? 3 : format == TARVO_FORMAT_RGBA ? 4 : 0;
}

/// Bytes of a picture of that size and format; dimensions are positive, so this cannot overflow 64 bits.
inline size_t PixelBytes(int32_t width, int32_t height, uint8_t format)
{
    return static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel(format));
}

}  // namespace TarvoLib
