#pragma once
// How one stage object of the authoring tool maps to an engine object: the tool's object ID (the
// "passageID" of its entries), what kind of object it is and the engine key (and character ID).

#include <string>

#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

/// The kind of engine object a tool object becomes.
enum class TargetType : int { BackGround = 0, Character = 1, Image = 2 };

struct ConvertKeyData {
    /// The tool's object ID.
    std::string GCKey;
    /// What the object becomes.
    TargetType Type = TargetType::BackGround;
    /// The engine key of the object.
    Platform::NullableString VNKey;
    /// The character ID of a character.
    Platform::NullableString VNCharacterID;

    PLATFORM_RECORD(ConvertKeyData, GCKey, Type, VNKey, VNCharacterID)
};

}  // namespace Oskelt
