#pragma once
// The light of a time of day: the sky's colours, the light falling on surfaces, whether lamps
// burn, and the tint characters take on in front of it (a background's "_Blend" companion).

#include "tools/arttool/Colour.h"

#include <string>

namespace ArtTool {

struct TimeOfDay {
    std::string Name;      ///< morning, day, sunset, dusk, evening, night_lit, night_dark
    std::string Label;     ///< the Chinese word shown in captions
    Colour SkyTop;
    Colour SkyBottom;
    Colour Ambient;        ///< multiplies every lit surface
    Colour Sun;            ///< sun or moon disc; alpha 0 when none is seen
    Colour Lamp;           ///< lamp light; alpha 0 when lamps are off
    Colour CharacterTop;   ///< tint of a figure's upper half in this light
    Colour CharacterBottom;
    bool Stars = false;

    /// The light called `name`; throws std::invalid_argument for an unknown one.
    static TimeOfDay Named(const std::string& name);
    /// Lights a surface colour.
    Colour Lit(const Colour& surface) const { return Multiply(surface, Ambient); }
    /// True when it is dark outside.
    bool IsNight() const { return Name == "evening" || Name == "night_lit" || Name == "night_dark"; }
};

}  // namespace ArtTool
