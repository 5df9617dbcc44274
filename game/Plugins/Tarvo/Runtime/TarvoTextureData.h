#pragma once
// An image's pixels copied out for a new texture, and how that texture is to be made. The render
// layer turns it into a texture on the main thread (the last step of GetTexture/GetTextureAsync).

#include <cstdint>
#include <vector>

#include "game/Plugins/Tarvo/Runtime/TarvoFormat.h"

namespace Oskelt::Tarvo {

struct TarvoTextureData {
    int Width = 0;
    int Height = 0;
    /// RGB (24-bit texture) or RGBA (32-bit texture), never None.
    TarvoFormat Format = TarvoFormat::None;
    /// Make a mip chain and recompute its levels on upload.
    bool Mipmap = false;
    /// Linear colour space rather than sRGB.
    bool Linear = false;
    /// Keep no readable copy of the pixels once uploaded.
    bool NoLongerReadable = false;
    /// Width × Height pixels, tightly packed, bottom row first: a texture's raw data of that size and
    /// format. The maker may take the vector (it is not used after the maker returns).
    std::vector<uint8_t> Pixels;
};

}  // namespace Oskelt::Tarvo
