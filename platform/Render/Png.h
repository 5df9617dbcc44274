#pragma once
// PNG files to pixels and back through libpng: the simplified reader, and a one-pass writer tuned
// for speed (a save's thumbnail is encoded while the player waits) or, for the pictures of the
// application package, for decoding. Pixels are 8-bit with straight alpha, rows bottom-up (the
// order textures hold them), tightly packed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform {

/// A decoded picture: 8-bit RGBA, straight alpha, bottom row first.
struct PngImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

/// A PNG that cannot be read or written; the message is libpng's.
class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a PNG is written for.
enum class PngEncoding {
    Quick,    // written while the player waits: a fast zlib level and the Up filter
    Package,  // written once, decoded at every load: no row filter, whose undoing costs the
              // reader a pass a byte at a time, and a fuller zlib level (drawn pictures come out smaller too)
};

class Png {
public:
    /// The largest picture decoded, so a damaged or hostile file cannot exhaust memory.
    static constexpr int c_MaxSide = 16384;
    /// The most bytes a decoded picture may take.
    static constexpr size_t c_MaxDecodedBytes = size_t{256} << 20;

    /// Decodes any PNG (grey, palette, 16-bit, interlaced, ...) to 8-bit RGBA; throws PngError, also
    /// for a picture past the caps above (refused from its header, before any pixel is allocated).
    static PngImage Decode(std::span<const uint8_t> bytes);
    /// Encodes `height` rows of `width` pixels of `channels` bytes (1 grey, 3 RGB, 4 RGBA), bottom
    /// row first; throws PngError.
    static std::vector<uint8_t> Encode(int width, int height, int channels, std::span<const uint8_t> pixels,
                                       PngEncoding encoding = PngEncoding::Quick);
};

}  // namespace Platform
