/*
 * Turns a kind of long sound into the mixer group name AudioManager looks up.
 */
#include "game/Managers/SceneObjects/AudioType.h"

#include <stdexcept>
#include <string>

namespace Oskelt {

std::string_view AudioTypeName(AudioType type)
{
    switch (type) {
    case AudioType::BGM:
        return "BGM";
    case AudioType::Voice:
        return "Voice";
    case AudioType::Effect:
        return "Effect";
    }
    // Reached only when a cast produced a value outside the enumerators.
    throw std::invalid_argument("No audio type has the value " + std::to_string(static_cast<int>(type)));
}

}  // namespace Oskelt
