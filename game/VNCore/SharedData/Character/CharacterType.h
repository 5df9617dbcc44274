#pragma once

namespace Oskelt {

/// The kind of a character.
enum class CharacterType {
    Simple = 0,   // one picture per pose
    Layered = 1,  // a rig of layer sprites
    Live2D = 2,   // an animated rig; no renderer exists for it
};

}  // namespace Oskelt
