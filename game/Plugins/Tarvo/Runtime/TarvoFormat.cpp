/*
 * Maps the image library's pixel formats to texture formats and back with two switches that must
 * stay inverses: RGB pairs with RGB24, RGBA with RGBA32. A format outside these pairs throws
 * instead of falling back, so no caller sizes a buffer from a guessed format.
 */
#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"

#include <stdexcept>
#include <string>

namespace Oskelt::Tarvo {

Platform::TextureFormat TarvoFormatExtension::ToTextureFormat(TarvoFormat format)
{
    switch (format) {
    case TarvoFormat::RGB:
        return Platform::TextureFormat::RGB24;
    case TarvoFormat::RGBA:
        return Platform::TextureFormat::RGBA32;
    // None lands here too, which is how CopyToTextureData rejects a disposed image.
    default:
        throw std::out_of_range("Image format " + std::to_string(static_cast<int>(format)) +
                                " has no texture format (only RGB and RGBA have)");
    }
}

TarvoFormat TarvoFormatExtension::ToTarvoFormat(Platform::TextureFormat format)
{
    switch (format) {
    case Platform::TextureFormat::RGB24:
        return TarvoFormat::RGB;
    case Platform::TextureFormat::RGBA32:
        return TarvoFormat::RGBA;
    default:
        throw std::out_of_range("Texture format " + std::to_string(static_cast<int>(format)) +
                                " cannot be handed to the image library (only 24-bit RGB and 32-bit RGBA can)");
    }
}

}  // namespace Oskelt::Tarvo
