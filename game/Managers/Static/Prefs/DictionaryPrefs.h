#pragma once
// The preferences store in memory: four dictionaries, one per value type, whose keys keep the order
// in which they were first stored. Its JSON form is the file "Prefs.txt":
//     {"IntDict":{...},"BoolDict":{...},"FloatDict":{...},"StringDict":{...}}

#include <optional>
#include <string>
#include <string_view>

#include "game/Managers/Static/Prefs/IPrefs.h"
#include "platform/Json/Dictionary.h"
#include "platform/Json/FieldTable.h"

namespace Oskelt {

class DictionaryPrefs : public IPrefs {
public:
    Platform::Dictionary<std::string, int> IntDict;
    Platform::Dictionary<std::string, bool> BoolDict;
    Platform::Dictionary<std::string, float> FloatDict;
    Platform::Dictionary<std::string, std::string> StringDict;

    int GetInt(const std::string& key, int defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    void SetBool(const std::string& key, bool value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    /// True when the text it was read from held null for one of the four dictionaries.
    bool CheckNull() const override { return m_HadNullDictionary; }

    /// Reads the JSON form; none for the literal null; throws Platform::JsonError for text that is
    /// not JSON or holds a value of the wrong type for its dictionary.
    static std::optional<DictionaryPrefs> Parse(std::string_view text);
    /// The compact JSON form.
    std::string ToJson() const;

private:
    bool m_HadNullDictionary = false;

    PLATFORM_RECORD(DictionaryPrefs, IntDict, BoolDict, FloatDict, StringDict)
};

}  // namespace Oskelt
