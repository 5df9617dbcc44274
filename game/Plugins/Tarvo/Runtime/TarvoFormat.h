#pragma once
// The pixel formats of the native image library, one byte each.

#include <cstdint>

namespace Oskelt::Tarvo {

enum class TarvoFormat : uint8_t { None = 0, RGB = 1, RGBA = 2 };

class TarvoFormatExtension {
public:
    /// Bytes per pixel of an image in `format` (3 or 4); any other value throws std::out_of_range.
    static int BytesPerPixel(TarvoFormat format);
};

}  // namespace Oskelt::Tarvo
