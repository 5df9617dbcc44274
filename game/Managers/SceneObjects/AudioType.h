#pragma once
// What a long sound is; its name selects the mixer group it plays in ("Master/" + name).

#include <string_view>

namespace Oskelt {

enum class AudioType {
    BGM = 0,
    Voice = 1,
    Effect = 2,
};

/// The value's name: "BGM", "Voice" or "Effect"; throws std::invalid_argument for any other value.
std::string_view AudioTypeName(AudioType type);

}  // namespace Oskelt
