#pragma once
// Straight-alpha colours in 0..1 and the few operations the painters mix them with.

#include <algorithm>
#include <string_view>

namespace ArtTool {

struct Colour {
    float R = 0, G = 0, B = 0, A = 1;

    /// The same colour with another opacity.
    constexpr Colour WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Each channel multiplied by `factor` (alpha kept): darker below 1, lighter above.
    constexpr Colour Scaled(float factor) const { return {R * factor, G * factor, B * factor, A}; }
};

/// `a` to `b` by `t` (0 gives a, 1 gives b), every channel alike.
constexpr Colour Mix(const Colour& a, const Colour& b, float t)
{
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

/// Channel by channel product (a light's colour falling on a surface); alpha from `surface`.
constexpr Colour Multiply(const Colour& surface, const Colour& light)
{
    return {surface.R * light.R, surface.G * light.G, surface.B * light.B, surface.A};
}

/// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument for anything else.
Colour ParseColour(std::string_view text);

}  // namespace ArtTool
