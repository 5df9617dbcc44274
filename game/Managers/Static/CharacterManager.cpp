/*
 * Answers questions about characters from one table: alias to ID, ID to record, pose to asset path
 * and voice key to volume. Table() builds it at the first question by reading each asset listed
 * under "CharacterData" and then adding the voice keys. A bad asset is logged and left out without
 * stopping the others. The table stays until Reset or UseAssetStore drops it, while volumes are
 * read from the settings at each call.
 */
#include "game/Managers/Static/CharacterManager.h"

#include <optional>
#include <unordered_set>

#include "game/Settings/AudioSettings.h"
#include "game/VNCore/SharedData/Character/CharacterDataObject.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Json/Dictionary.h"

namespace Oskelt {
namespace {

using VolumeItem = SettingItem<float> AudioSettings::*;

constexpr const char* c_OtherVoiceKey = "其他";

struct CharacterTable {
    Platform::Dictionary<std::string, std::shared_ptr<CharacterData>> CharacterDataDictionary;
    Platform::Dictionary<std::string, std::string> AliasToID;
    // The items are looked up on the group at each read, so a changed setting is heard at once.
    Platform::Dictionary<std::string, VolumeItem> VoiceKeyToVolume;
    // Keys already warned about, so that a line played often does not fill the log. It is part of
    // the table, so a reload warns afresh.
    std::unordered_set<std::string> WarnedVoiceKeys;
};

struct ManagerState {
    std::optional<CharacterTable> Table;
    Platform::AssetStore* Store = nullptr;
};

ManagerState& State()
{
    static ManagerState state;
    return state;
}

// Adds one character to the table. Reading and parsing finish before the table is touched, so an
// asset that fails there leaves no trace in it. An asset without text is passed over silently.
void LoadCharacter(const std::string& path, Platform::AssetStore& store, CharacterTable& table)
{
    std::shared_ptr<CharacterData> record;
    CharacterDataObject asset;
    try {
        const std::optional<std::string> text = store.LoadText(Platform::AssetKind::Data, path);
        if (!text)
            return;
        asset = CharacterDataObject::Parse(*text);
        record = asset.ToCharacterData();
    } catch (const std::exception& error) {
        Platform::Log::Error("Character data " + path + " could not be read: " + error.what());
        return;
    }
    // The first asset listed with an ID wins. Returning here also keeps the aliases of the
    // rejected one out, which would otherwise lead to the wrong character.
    if (!table.CharacterDataDictionary.TryAdd(asset.ID, record)) {
        Platform::Log::Error("Character data " + path + ": the ID \"" + asset.ID +
                             "\" is already used by another character; this one is left out");
        return;
    }
    // A clash costs only that alias: if "x" already names character A, B is still loaded with its
    // other aliases and "x" goes on giving A.
    for (const std::string& alias : asset.CharacterAliases)
        if (!table.AliasToID.TryAdd(alias, asset.ID))
            Platform::Log::Error("Character data " + path + ": the alias \"" + alias + "\" already names \"" +
                                 table.AliasToID.At(alias) + "\"; it keeps naming that character");
}

// The voice keys that have a volume setting of their own.
void RegisterVoiceKey(CharacterTable& table)
{
    AudioSettings::Instance();
    auto& volumes = table.VoiceKeyToVolume;
    volumes.Add("Serrin", &AudioSettings::CharacterVolume_Brenn);
    volumes.Add("Corvel", &AudioSettings::CharacterVolume_Vadek);
    volumes.Add("Ishra", &AudioSettings::CharacterVolume_Zindra);
    volumes.Add("Talmond", &AudioSettings::CharacterVolume_Pasko);
    // This entry must exist: GetVoiceVolume falls back to it and uses the result of that lookup
    // without a null check.
    volumes.Add(c_OtherVoiceKey, &AudioSettings::CharacterVolume_Others);
}

CharacterTable& Table()
{
    ManagerState& state = State();
    if (!state.Table) {
        // Filled as a local and stored only when complete, so an exception on the way leaves no
        // half-built table and the next call starts over.
        CharacterTable table;
        Platform::AssetStore& store = state.Store ? *state.Store : Platform::AssetStore::Shared();
        for (const std::string& path : store.List(Platform::AssetKind::Data, "CharacterData"))
            LoadCharacter(path, store, table);
        RegisterVoiceKey(table);
        state.Table = std::move(table);
    }
    return *state.Table;
}

}  // namespace

Platform::NullableString CharacterManager::GetCharacterID(const std::string& alias)
{
    // Searches the aliases alone: a character's ID is found here only if it is also listed as an
    // alias.
    const std::string* id = Table().AliasToID.Find(alias);
    return id ? Platform::NullableString(*id) : Platform::NullableString();
}

std::shared_ptr<CharacterData> CharacterManager::GetCharacterData(const std::string& id)
{
    const auto* record = Table().CharacterDataDictionary.Find(id);
    return record ? *record : nullptr;
}

Platform::NullableString CharacterManager::GetCharacterPosePath(const std::string& id, const std::string& poseName)
{
    const std::shared_ptr<CharacterData> record = GetCharacterData(id);
    // Takes an ID, not an alias. Characters of another type, or without a pose table, have no
    // single pose file and give null.
    if (!record || record->CharacterType != CharacterType::Simple || !record->SimpleCharacterPose)
        return nullptr;
    // For the ID "a" and a pose whose FileName is "f" the result is "Character/a/f"; the pose name
    // itself does not appear in the path.
    return "Character/" + id + "/" + record->SimpleCharacterPose->At(poseName)->FileName;
}

float CharacterManager::GetVoiceVolume(const Platform::NullableString& voiceKey)
{
    CharacterTable& table = Table();
    // A line without a voice key counts as one of the other speakers and causes no warning.
    const std::string key = IsNullOrEmpty(voiceKey) ? c_OtherVoiceKey : voiceKey.Value();
    const VolumeItem* item = table.VoiceKeyToVolume.Find(key);
    if (!item) {
        // A voice key no setting belongs to still plays, at the volume of the other speakers.
        if (table.WarnedVoiceKeys.insert(key).second)
            Platform::Log::Warning("The voice key \"" + key + "\" has no volume setting; the volume of \"其他\" is used");
        item = table.VoiceKeyToVolume.Find(c_OtherVoiceKey);
    }
    // The table holds member pointers: the inner * fetches the one found, and .* applies it to the
    // current settings object.
    return (AudioSettings::Instance().*(*item)).UsedValue();
}

void CharacterManager::UseAssetStore(Platform::AssetStore* store)
{
    // Not owned: the store must stay alive while the table may still be loaded from it. Null goes
    // back to the shared store.
    State().Store = store;
    State().Table.reset();
}

void CharacterManager::Reset()
{
    // The chosen store stays, so the next question reads from the same place again.
    State().Table.reset();
}

}  // namespace Oskelt
