/*
 * Turns the JSON text of a character asset into a CharacterDataObject, and that into the
 * CharacterData record the engine reads. Parse goes through the small Read helpers, which leave a
 * target at its default when the member is absent and throw JsonError when a value does not fit.
 * As an error climbs out of nested reads, each level puts its member name or index in front, so
 * the final error carries the full path. ToCharacterData then builds the pose table for the
 * character's kind.
 */
#include "game/VNCore/SharedData/Character/CharacterDataObject.h"

#include <optional>
#include <type_traits>

#include "platform/Json/Json.h"
#include "platform/Json/JsonError.h"

namespace Oskelt {
namespace {

using Platform::Json;
using Platform::JsonError;

void RequireObject(const Json& value)
{
    if (!value.is_object())
        throw JsonError("", "expected object");
}

// Lists the types that null empties in ReadMember. The match is exact, so a list of another
// element type would keep its former value on null until it is added here.
template <class T>
constexpr bool c_NullMeansEmpty = std::is_same_v<T, std::string> || std::is_same_v<T, Platform::NullableString> ||
                                  std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, std::vector<int>> ||
                                  std::is_same_v<T, std::vector<float>>;

// Reads `name` of `object` into `target` when present; an error names the member.
template <class T>
void ReadMember(const Json& object, const char* name, T& target)
{
    auto member = object.find(name);
    if (member == object.end())
        return;
    try {
        // The rule of every file from outside: null leaves a number, bool or enumeration at its
        // default and makes a text or a list empty.
        std::optional<T> value = Platform::FromOutsideJsonTree<T>(*member);
        // An empty optional stands for JSON null here, since an absent member has already
        // returned.
        if (value)
            target = std::move(*value);
        else if constexpr (c_NullMeansEmpty<T>)
            target = T{};
    } catch (JsonError& error) {
        error.PrependMember(name);
        throw;
    }
}

// Reads a fixed-size vector written as an array of numbers ("Size": [1600, 3200]).
template <class TVector>
void ReadVector(const Json& object, const char* name, TVector& target)
{
    using Element = typename TVector::value_type;
    // Null has to be caught here: ReadMember would turn it into an empty list, which then fails
    // the length check instead of keeping the default.
    auto member = object.find(name);
    if (member == object.end() || member->is_null())
        return;
    std::vector<Element> values;
    ReadMember(object, name, values);
    // The target is written only after the length fits, so a wrong count never leaves it half
    // filled. A two-part Size given as [1600] throws.
    if (values.size() != static_cast<size_t>(TVector::length()))
        throw JsonError(name, "expected " + std::to_string(TVector::length()) + " numbers");
    for (int i = 0; i < TVector::length(); ++i)
        target[i] = values[static_cast<size_t>(i)];
}

// Reads an enumeration stored as a number. `count` is exclusive, so the enumerators must run from
// 0 without gaps: with a count of 3, the values 0 to 2 pass and 3 throws.
template <class TEnum>
void ReadEnum(const Json& object, const char* name, TEnum& target, int count)
{
    // Starting from the current value lets an absent or null member keep the default.
    int value = static_cast<int>(target);
    ReadMember(object, name, value);
    if (value < 0 || value >= count)
        throw JsonError(name, "expected a number from 0 to " + std::to_string(count - 1));
    target = static_cast<TEnum>(value);
}

// Reads every element of the array `name` with `read`; an error names the member and position.
template <class Read>
void ReadArray(const Json& object, const char* name, Read&& read)
{
    auto member = object.find(name);
    if (member == object.end() || member->is_null())
        return;
    try {
        if (!member->is_array())
            throw JsonError("", "expected array");
        for (size_t i = 0; i < member->size(); ++i) {
            try {
                const Json& element = (*member)[i];
                RequireObject(element);
                read(element);
            } catch (JsonError& error) {
                // The index counts from 0. A bad Duration in the second layer of the first pose is
                // reported under LayeredCharacterPose, 0, Layers, 1, Duration.
                error.PrependIndex(i);
                throw;
            }
        }
    } catch (JsonError& error) {
        error.PrependMember(name);
        throw;
    }
}

// Members the JSON leaves out keep the defaults of PoseLayerData.
PoseLayerData ReadLayer(const Json& object)
{
    PoseLayerData layer;
    ReadMember(object, "LayerName", layer.LayerName);
    ReadMember(object, "IsVisible", layer.IsVisible);
    ReadMember(object, "FadeOut", layer.FadeOut);
    ReadVector(object, "TintColor", layer.TintColor);
    ReadMember(object, "FileName", layer.FileName);
    ReadMember(object, "MoveX", layer.MoveX);
    ReadMember(object, "MoveY", layer.MoveY);
    ReadMember(object, "MoveZ", layer.MoveZ);
    ReadVector(object, "Position", layer.Position);
    ReadMember(object, "RotateX", layer.RotateX);
    ReadMember(object, "RotateY", layer.RotateY);
    ReadMember(object, "RotateZ", layer.RotateZ);
    ReadVector(object, "Rotation", layer.Rotation);
    ReadMember(object, "ScaleX", layer.ScaleX);
    ReadMember(object, "ScaleY", layer.ScaleY);
    ReadMember(object, "ScaleZ", layer.ScaleZ);
    ReadVector(object, "Scale", layer.Scale);
    ReadMember(object, "Easing", layer.Easing);
    ReadMember(object, "Duration", layer.Duration);
    return layer;
}

// Files one pose under several keys without copying it: a pose "smile" with the aliases "happy"
// and "joy" gives three entries that point to the same object. Names and aliases therefore share
// one set of keys across the character's poses.
template <class TPose>
void AddPose(Platform::Dictionary<std::string, std::shared_ptr<TPose>>& table, const std::shared_ptr<TPose>& pose)
{
    table.Add(pose->PoseName, pose);
    for (const std::string& alias : pose->PoseAliases)
        table.Add(alias, pose);
}

}  // namespace

CharacterDataObject CharacterDataObject::Parse(std::string_view text)
{
    Json root = Platform::ParseJson(text);
    RequireObject(root);
    CharacterDataObject asset;
    ReadMember(root, "ID", asset.ID);
    // An absent, null or empty ID all arrive here as an empty string, so one test covers the
    // three.
    if (asset.ID.empty())
        throw JsonError("ID", "a character needs an ID");
    ReadMember(root, "VoiceKey", asset.VoiceKey);
    ReadMember(root, "CharacterAliases", asset.CharacterAliases);
    ReadVector(root, "Size", asset.Size);
    // The crop is written through the pointer the new asset already holds; nothing here creates
    // it. Without this member its default values stay.
    if (auto avatar = root.find("AvatarData"); avatar != root.end() && !avatar->is_null()) {
        try {
            RequireObject(*avatar);
            ReadMember(*avatar, "Scale", asset.AvatarData->Scale);
            ReadVector(*avatar, "Pos", asset.AvatarData->Pos);
        } catch (JsonError& error) {
            error.PrependMember("AvatarData");
            throw;
        }
    }
    // The 3 must match the number of character kinds; a new kind needs this count raised and a
    // case in ToCharacterData.
    ReadEnum(root, "CharacterType", asset.CharacterType, 3);
    ReadMember(root, "DefaultPose", asset.DefaultPose);
    // Both pose lists are read whatever the character's kind, so a malformed entry throws even in
    // the list that kind does not use.
    ReadArray(root, "SimpleCharacterPose", [&](const Json& element) {
        auto pose = std::make_shared<SimpleCharacterPoseData>();
        ReadMember(element, "PoseName", pose->PoseName);
        ReadMember(element, "PoseAliases", pose->PoseAliases);
        ReadMember(element, "FileName", pose->FileName);
        asset.SimpleCharacterPose.push_back(std::move(pose));
    });
    ReadArray(root, "LayeredCharacterPose", [&](const Json& element) {
        auto pose = std::make_shared<LayeredCharacterPoseData>();
        ReadMember(element, "PoseName", pose->PoseName);
        ReadMember(element, "PoseAliases", pose->PoseAliases);
        ReadEnum(element, "PoseType", pose->PoseType, 2);
        ReadArray(element, "Layers", [&](const Json& layer) { pose->Layers.push_back(ReadLayer(layer)); });
        asset.LayeredCharacterPose.push_back(std::move(pose));
    });
    return asset;
}

// The record shares its avatar crop and pose objects with this asset, so a change made through one
// shows in the other.
std::shared_ptr<CharacterData> CharacterDataObject::ToCharacterData() const
{
    auto record = std::make_shared<CharacterData>();
    record->ID = ID;
    record->VoiceKey = VoiceKey;
    record->Size = Size;
    record->AvatarData = AvatarData;
    record->CharacterType = CharacterType;
    switch (CharacterType) {
    case Oskelt::CharacterType::Simple:
        record->DefaultPose = DefaultPose;
        // The table is created before the loop, so a simple character without poses has an empty
        // table, not an absent one.
        record->SimpleCharacterPose.emplace();
        for (const auto& pose : SimpleCharacterPose)
            AddPose(*record->SimpleCharacterPose, pose);
        break;
    case Oskelt::CharacterType::Layered:
        record->LayeredCharacterPose.emplace();
        for (const auto& pose : LayeredCharacterPose)
            AddPose(*record->LayeredCharacterPose, pose);
        break;
    // This kind gets neither a pose table nor a default pose, so readers of the record must check
    // the optionals before using them.
    case Oskelt::CharacterType::Live2D:
        break;
    }
    return record;
}

}  // namespace Oskelt
