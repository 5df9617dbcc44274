#pragma once
// PNG files to pixels, through libpng's simplified reader.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tarvo/Pixmap.h"

namespace TarvoLib {

/// The largest picture decoded: a damaged or hostile file cannot make the library claim more memory.
inline constexpr uint32_t c_MaxPngSide = 16384;
/// The most bytes a decoded picture may take.
inline constexpr size_t c_MaxPngBytes = size_t{256} << 20;

/// Decodes a PNG file into `out` (RGBA when it has transparency, else RGB; rows bottom first).
/// On failure (a picture past the caps above among them) leaves `out` alone, sets `error` and returns false.
bool DecodePng(const uint8_t* data, size_t length, Pixmap& out, std::string& error);

}  // namespace TarvoLib
