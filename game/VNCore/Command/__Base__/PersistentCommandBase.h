#pragma once
// Command base with string data saved with the game: a save stores SerializeData() under the
// command's index, a load hands it back through DeserializeData() before the replay.

#include <string>
#include <string_view>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Json/Dictionary.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class PersistentCommandBase : public CommandBase {
public:
    /// Stores `value` under `key`, replacing an earlier value.
    void SaveData(const std::string& key, std::string value);
    /// The value under `key`, or null when there is none.
    Platform::NullableString GetData(const std::string& key) const;
    /// The JSON text of the data: one string member per key; "{}" when empty.
    std::string SerializeData() const;
    /// Replaces the data with the dictionary read from `jsonData` (`null` reads as empty);
    /// throws Platform::JsonError for text that is not an object of strings.
    void DeserializeData(std::string_view jsonData);
    /// Replaces the data with an already-read dictionary.
    void SetData(Platform::Dictionary<std::string, std::string> data) { m_PersistentData = std::move(data); }

protected:
    Platform::Dictionary<std::string, std::string> m_PersistentData;

    PLATFORM_RECORD_DERIVED(PersistentCommandBase, CommandBase)
};

}  // namespace Oskelt
