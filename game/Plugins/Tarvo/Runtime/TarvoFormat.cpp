#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"

#include <stdexcept>
#include <string>

namespace Oskelt::Tarvo {

int TarvoFormatExtension::BytesPerPixel(TarvoFormat format)
{
    switch (format) {
    case TarvoFormat::RGB:
        return 3;
    case TarvoFormat::RGBA:
        return 4;
    default:
        throw std::out_of_range("Image format " + std::to_string(static_cast<int>(format)) +
                                " has no texture format (only RGB and RGBA have)");
    }
}

}  // namespace Oskelt::Tarvo
