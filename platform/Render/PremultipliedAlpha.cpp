#include "platform/Render/PremultipliedAlpha.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Platform {
namespace {

// (c × a + 127) / 255, which rounds c × a / 255 to nearest.
uint8_t Scale(unsigned channel, unsigned alpha)
{
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

void PremultiplyAlpha(std::span<uint8_t> rgba)
{
    const size_t pixels = rgba.size() / 4;
    uint8_t* data = rgba.data();
    if constexpr (std::endian::native == std::endian::little) {
        // A pixel as one word, red and blue as two 16-bit lanes and green apart, each rounded as
        // Scale() does: with t = c × a + 128, (t + (t >> 8)) >> 8. No branch, so the compiler
        // runs it over several pixels at once.
        for (size_t i = 0; i < pixels; ++i) {
            uint32_t pixel;
            std::memcpy(&pixel, data + i * 4, 4);
            const uint32_t alpha = pixel >> 24;
            uint32_t redBlue = (pixel & 0x00FF00FFu) * alpha + 0x00800080u;
            redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
            uint32_t green = ((pixel >> 8) & 0xFFu) * alpha + 0x80u;
            green = ((green + (green >> 8)) >> 8) & 0xFFu;
            pixel = redBlue | green << 8 | alpha << 24;
            std::memcpy(data + i * 4, &pixel, 4);
        }
    } else {
        for (size_t i = 0; i < pixels; ++i, data += 4)
            for (size_t c = 0; c < 3; ++c)
                data[c] = Scale(data[c], data[3]);
    }
}

bool IsOpaque(std::span<const uint8_t> rgba)
{
    // Every pixel and-ed together as a word: its alpha byte stays 255 only if every alpha is.
    uint32_t all = ~0u;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, rgba.data() + i, 4);
        all &= pixel;
    }
    uint8_t bytes[4];
    std::memcpy(bytes, &all, 4);
    return bytes[3] == 255;
}

void UnpremultiplyAlpha(std::span<uint8_t> rgba)
{
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255)
            continue;
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
    }
}

}  // namespace Platform
