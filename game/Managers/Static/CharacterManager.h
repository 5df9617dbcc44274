#pragma once
// Every character of the game, loaded once from the character assets of the package folder
// "CharacterData" (one JSON file each, CharacterDataObject.h): records by character ID, IDs by
// alias (the names under which scripts refer to a character), and the voice volume of each voice
// key. Main thread only.
//
// A character file that cannot be read is reported and left out; an ID or alias that another
// character already uses keeps the first and reports the later one, so one bad file never takes
// the other characters with it.

#include <memory>
#include <string>

#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "platform/Strings/NullableString.h"

namespace Platform {
class AssetStore;
}

namespace Oskelt {

class CharacterManager {
public:
    /// The ID of the character that lists `alias`, or null.
    static Platform::NullableString GetCharacterID(const std::string& alias);
    /// The character with this ID, or null.
    static std::shared_ptr<CharacterData> GetCharacterData(const std::string& id);
    /// "Character/" + id + "/" + the FileName of pose `poseName` of a simple character; null for an
    /// unknown ID or another kind of character. A pose the character lacks throws
    /// Platform::KeyNotFoundError.
    static Platform::NullableString GetCharacterPosePath(const std::string& id, const std::string& poseName);
    /// The current voice volume of `voiceKey` ("其他" when it is null, empty or unknown).
    static float GetVoiceVolume(const Platform::NullableString& voiceKey);

    /// The store the characters are loaded from (null: the application package); forgets what was
    /// loaded (tests).
    static void UseAssetStore(Platform::AssetStore* store);
    /// Forgets the table; the next use loads it again (tests).
    static void Reset();
};

}  // namespace Oskelt
