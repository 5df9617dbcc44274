#pragma once
// Pictures of the application package decoded into the layout their textures take: premultiplied
// RGBA, bottom row first, optionally reduced while decoding, on a worker thread (nothing here
// touches the render device). A picture kept reduced is never held at full size.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

/// A decoded picture, ready for Texture2D::FromPremultiplied.
struct DecodedPicture {
    glm::ivec2 Size{0};        // of Pixels
    glm::ivec2 SourceSize{0};  // of the picture in the file
    std::vector<uint8_t> Pixels;
};

/// `size` scaled by `scale`, each side rounded to nearest and at least 1 pixel.
glm::ivec2 ReducedSize(glm::ivec2 size, float scale);

/// Decodes a PNG of the package at ReducedSize(its size, `scale`), 0 < scale <= 1, by an area
/// filter when reduced. The data checksum is not verified (the package is ours); damaged data
/// and pictures past Png's caps throw PngError.
DecodedPicture DecodePackagePicture(std::span<const uint8_t> png, float scale = 1.0f);

}  // namespace Platform
