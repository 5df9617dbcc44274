#pragma once
// PNG files to pixels, through libpng's simplified reader.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tarvo/Pixmap.h"

namespace TarvoLib {

/// Decodes a PNG file into `out` (RGBA when it has transparency, else RGB; rows bottom first).
/// On failure leaves `out` alone, sets `error` and returns false.
bool DecodePng(const uint8_t* data, size_t length, Pixmap& out, std::string& error);

}  // namespace TarvoLib
