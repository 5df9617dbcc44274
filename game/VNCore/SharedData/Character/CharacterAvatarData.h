#pragma once

#include <glm/vec2.hpp>

namespace Oskelt {

/// The crop of a character's pose texture shown as the dialog box avatar: a square of
/// Size.x / Scale pixels per side whose lower-left corner is at texture coordinates Pos.
struct CharacterAvatarData {
    float Scale = 1.0f;
    glm::vec2 Pos{0.0f, 0.0f};
};

}  // namespace Oskelt
