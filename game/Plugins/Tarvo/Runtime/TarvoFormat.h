#pragma once
// The pixel formats of the native image library, one byte each, and their texture formats.

#include <cstdint>

#include "platform/Render/RenderTypes.h"

namespace Oskelt::Tarvo {

enum class TarvoFormat : uint8_t { None = 0, RGB = 1, RGBA = 2 };

class TarvoFormatExtension {
public:
    /// RGB → the 24-bit RGB texture format, RGBA → 32-bit RGBA; any other value throws std::out_of_range.
    static Platform::TextureFormat ToTextureFormat(TarvoFormat format);
    /// The 24-bit RGB texture format → RGB, 32-bit RGBA → RGBA; any other throws std::out_of_range.
    static TarvoFormat ToTarvoFormat(Platform::TextureFormat format);
};

}  // namespace Oskelt::Tarvo
