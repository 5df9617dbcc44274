#pragma once
// A character asset: one JSON file per character in the package folder "CharacterData".
//
//     {"ID":"Serrin","VoiceKey":"Serrin","CharacterAliases":["Serrin"],"Size":[1600,3200],
//      "AvatarData":{"Scale":3.2,"Pos":[0.34,0.74]},"CharacterType":0,"DefaultPose":"普通",
//      "SimpleCharacterPose":[{"PoseName":"普通","PoseAliases":["正常"],"FileName":"普通"}],
//      "LayeredCharacterPose":[]}
//
// CharacterType is a number (Simple 0, Layered 1, Live2D 2). A layered pose is
// {"PoseName", "PoseAliases", "PoseType" (State 0, Action 1), "Layers"}, each layer
// {"LayerName", "IsVisible", "FadeOut", "TintColor":[r,g,b,a], "FileName", "MoveX", "MoveY",
// "MoveZ", "Position":[x,y,z], "RotateX", "RotateY", "RotateZ", "Rotation":[x,y,z], "ScaleX",
// "ScaleY", "ScaleZ", "Scale":[x,y,z], "Easing", "Duration"}. Missing members keep their defaults,
// unknown ones are ignored; "ID" is required.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "game/VNCore/SharedData/Character/CharacterData.h"

namespace Oskelt {

class CharacterDataObject {
public:
    std::string ID;
    Platform::NullableString VoiceKey;
    /// Other names the scripts use for the character (read by the character table).
    std::vector<std::string> CharacterAliases;
    glm::ivec2 Size{0, 0};
    std::shared_ptr<CharacterAvatarData> AvatarData = std::make_shared<CharacterAvatarData>();
    Oskelt::CharacterType CharacterType = Oskelt::CharacterType::Simple;
    Platform::NullableString DefaultPose;
    std::vector<std::shared_ptr<SimpleCharacterPoseData>> SimpleCharacterPose;
    std::vector<std::shared_ptr<LayeredCharacterPoseData>> LayeredCharacterPose;

    /// Reads an asset's JSON text; throws Platform::JsonError naming the member at fault.
    static CharacterDataObject Parse(std::string_view text);

    /// The run-time record: the pose lists become tables keyed by every name and alias (the pose
    /// objects and the avatar data are shared, not copied). A name or alias used twice within the
    /// character throws Platform::DuplicateKeyError.
    std::shared_ptr<CharacterData> ToCharacterData() const;
};

}  // namespace Oskelt
