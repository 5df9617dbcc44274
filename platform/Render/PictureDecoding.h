#pragma once
// Pictures of the application package decoded into the layout their textures take: premultiplied
// RGBA, bottom row first, optionally reduced while decoding, on a worker thread (nothing here
// touches the render device). A picture kept reduced is never held at full size.

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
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

/// Thrown when the `stop` test of DecodePackagePicture asked it to give up.
class DecodeStopped : public std::runtime_error {
public:
    DecodeStopped() : std::runtime_error("The picture's decoding was given up") {}
};

/// Decodes a PNG of the package at ReducedSize(its size, `scale`), 0 < scale <= 1, by an area
/// filter when reduced. The data checksum is not verified (the package is ours); damaged data
/// and pictures past Png's caps throw PngError. `stop`, when given, is asked every few rows
/// whether the picture is still wanted; true throws DecodeStopped.
DecodedPicture DecodePackagePicture(std::span<const uint8_t> png, float scale = 1.0f,
                                    const std::function<bool()>& stop = {});

}  // namespace Platform
