#pragma once
// A colour with red, green, blue and alpha channels as floats, normally in [0, 1].
// Shared by tweens, rendering and the UI toolkit.

#include <glm/vec4.hpp>

namespace Platform {

struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    /// Channels compare exactly.
    bool operator==(const Color&) const = default;
};

/// The colour as an RGBA vector.
inline glm::vec4 ToVec4(Color color)
{
    return {color.R, color.G, color.B, color.A};
}

/// An RGBA vector as a colour.
inline Color ToColor(glm::vec4 rgba)
{
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

}  // namespace Platform
