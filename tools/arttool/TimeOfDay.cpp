/*
 * Looks up a fixed set of light colours by comparing the given name with one branch after another.
 * Every branch fills the label and all seven colours, so only Stars relies on its default of
 * false. The name is stored as given and the header's IsNight compares that same string, so a new
 * or renamed night has to be entered in both places.
 */
#include "tools/arttool/TimeOfDay.h"

#include <stdexcept>

namespace ArtTool {

TimeOfDay TimeOfDay::Named(const std::string& name)
{
    TimeOfDay t;
    t.Name = name;
    // The match is exact and case-sensitive: "Day" or an empty name falls through to the throw.
    if (name == "morning") {
        t.Label = "清晨";
        t.SkyTop = {0.55f, 0.72f, 0.92f, 1};
        t.SkyBottom = {1.0f, 0.86f, 0.74f, 1};
        t.Ambient = {1.0f, 0.96f, 0.9f, 1};
        t.Sun = {1.0f, 0.95f, 0.8f, 1};
        t.Lamp = {1, 1, 1, 0};
        t.CharacterTop = {1.0f, 0.97f, 0.92f, 1};
        t.CharacterBottom = {0.96f, 0.93f, 0.9f, 1};
    } else if (name == "day") {
        t.Label = "白天";
        t.SkyTop = {0.36f, 0.62f, 0.93f, 1};
        t.SkyBottom = {0.78f, 0.89f, 0.98f, 1};
        t.Ambient = {1, 1, 1, 1};
        // Alpha 0 means no disc is drawn into this sky, although it is the brightest light.
        t.Sun = {1, 1, 0.94f, 0};
        t.Lamp = {1, 1, 1, 0};
        t.CharacterTop = {1, 1, 1, 1};
        t.CharacterBottom = {0.96f, 0.96f, 0.97f, 1};
    } else if (name == "sunset") {
        t.Label = "夕阳";
        t.SkyTop = {0.42f, 0.36f, 0.62f, 1};
        t.SkyBottom = {1.0f, 0.6f, 0.32f, 1};
        t.Ambient = {1.0f, 0.78f, 0.6f, 1};
        t.Sun = {1.0f, 0.78f, 0.45f, 1};
        t.Lamp = {1, 1, 1, 0};
        t.CharacterTop = {1.0f, 0.84f, 0.68f, 1};
        t.CharacterBottom = {0.9f, 0.7f, 0.62f, 1};
    } else if (name == "dusk") {
        t.Label = "傍晚";
        t.SkyTop = {0.3f, 0.3f, 0.55f, 1};
        t.SkyBottom = {0.98f, 0.62f, 0.45f, 1};
        t.Ambient = {0.92f, 0.74f, 0.66f, 1};
        t.Sun = {1.0f, 0.72f, 0.5f, 1};
        // The only partly lit lamp: 0.6 lies between off (0) and the full 1 of evening and
        // night_lit. Dusk still has no stars and does not count as night.
        t.Lamp = {1.0f, 0.85f, 0.6f, 0.6f};
        t.CharacterTop = {0.98f, 0.82f, 0.72f, 1};
        t.CharacterBottom = {0.82f, 0.7f, 0.72f, 1};
    } else if (name == "evening") {
        t.Label = "晚上";
        t.SkyTop = {0.1f, 0.12f, 0.3f, 1};
        t.SkyBottom = {0.35f, 0.3f, 0.52f, 1};
        t.Ambient = {0.62f, 0.62f, 0.8f, 1};
        t.Sun = {0.95f, 0.95f, 1.0f, 1};
        t.Lamp = {1.0f, 0.93f, 0.78f, 1};
        t.CharacterTop = {0.82f, 0.82f, 0.94f, 1};
        t.CharacterBottom = {0.72f, 0.72f, 0.86f, 1};
        t.Stars = true;
    } else if (name == "night_lit") {
        t.Label = "夜晚 · 开灯";
        t.SkyTop = {0.05f, 0.07f, 0.2f, 1};
        t.SkyBottom = {0.18f, 0.2f, 0.38f, 1};
        // Brighter and warmer than evening's ambient (red 0.86 against 0.62), though the sky above
        // is darker.
        t.Ambient = {0.86f, 0.8f, 0.7f, 1};
        t.Sun = {0.95f, 0.95f, 1.0f, 1};
        t.Lamp = {1.0f, 0.88f, 0.65f, 1};
        t.CharacterTop = {1.0f, 0.93f, 0.84f, 1};
        t.CharacterBottom = {0.86f, 0.8f, 0.76f, 1};
        t.Stars = true;
    } else if (name == "night_dark") {
        t.Label = "夜晚 · 关灯";
        t.SkyTop = {0.04f, 0.06f, 0.16f, 1};
        t.SkyBottom = {0.14f, 0.17f, 0.32f, 1};
        t.Ambient = {0.3f, 0.34f, 0.52f, 1};
        t.Sun = {0.9f, 0.93f, 1.0f, 1};
        t.Lamp = {1, 1, 1, 0};
        t.CharacterTop = {0.5f, 0.56f, 0.76f, 1};
        t.CharacterBottom = {0.4f, 0.45f, 0.66f, 1};
        t.Stars = true;
    } else {
        throw std::invalid_argument("unknown time of day \"" + name + "\"");
    }
    return t;
}

}  // namespace ArtTool
