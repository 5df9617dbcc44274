#pragma once
// A character as the engine reads it, built from its character asset: identity, voice key,
// texture size, avatar crop, kind, and per kind a pose table keyed by every pose name and alias.

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "game/VNCore/SharedData/Character/CharacterAvatarData.h"
#include "game/VNCore/SharedData/Character/CharacterType.h"
#include "game/VNCore/SharedData/Character/LayeredCharacterPoseData.h"
#include "game/VNCore/SharedData/Character/SimpleCharacterPoseData.h"
#include "platform/Json/Dictionary.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct CharacterData {
    using SimplePoseTable = Platform::Dictionary<std::string, std::shared_ptr<SimpleCharacterPoseData>>;
    using LayeredPoseTable = Platform::Dictionary<std::string, std::shared_ptr<LayeredCharacterPoseData>>;

    /// The character's identifier; the folder name under "Character/".
    std::string ID;
    /// The speaker key of voice folders and voice volume; null when the character has none.
    Platform::NullableString VoiceKey;
    /// Width and height in pixels of the pose texture.
    glm::ivec2 Size{0, 0};
    /// The avatar crop, shared with the asset.
    std::shared_ptr<CharacterAvatarData> AvatarData;
    Oskelt::CharacterType CharacterType = Oskelt::CharacterType::Simple;
    /// The pose a simple character takes when added without one; null for other kinds.
    Platform::NullableString DefaultPose;
    /// Simple characters only: every pose under its name and each alias.
    std::optional<SimplePoseTable> SimpleCharacterPose;
    /// Layered characters only: every pose under its name and each alias.
    std::optional<LayeredPoseTable> LayeredCharacterPose;
};

}  // namespace Oskelt
