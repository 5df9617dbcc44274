#pragma once
// Conversions between straight alpha (pictures on disk, pixels held by the CPU) and the
// premultiplied alpha that every texture on the device holds.

#include <cstdint>
#include <span>

namespace Platform {

/// Multiplies the colour channels of 8-bit RGBA pixels by their alpha, rounding to nearest.
void PremultiplyAlpha(std::span<uint8_t> rgba);
/// True when every pixel of 8-bit RGBA `rgba` has alpha 255 (premultiplying would change nothing).
bool IsOpaque(std::span<const uint8_t> rgba);
/// Divides the colour channels of 8-bit RGBA pixels by their alpha (zero alpha gives black).
void UnpremultiplyAlpha(std::span<uint8_t> rgba);

}  // namespace Platform
