#include "game/Managers/Static/Prefs/DictionaryPrefs.h"

#include <array>

#include "platform/Json/Json.h"

namespace Oskelt {
namespace {

template <class TValue>
TValue GetOr(const Platform::Dictionary<std::string, TValue>& dictionary, const std::string& key, const TValue& fallback)
{
    const TValue* found = dictionary.Find(key);
    return found ? *found : fallback;
}

}  // namespace

int DictionaryPrefs::GetInt(const std::string& key, int defaultValue) const { return GetOr(IntDict, key, defaultValue); }
void DictionaryPrefs::SetInt(const std::string& key, int value) { IntDict.Set(key, value); }
bool DictionaryPrefs::GetBool(const std::string& key, bool defaultValue) const { return GetOr(BoolDict, key, defaultValue); }
void DictionaryPrefs::SetBool(const std::string& key, bool value) { BoolDict.Set(key, value); }
float DictionaryPrefs::GetFloat(const std::string& key, float defaultValue) const { return GetOr(FloatDict, key, defaultValue); }
void DictionaryPrefs::SetFloat(const std::string& key, float value) { FloatDict.Set(key, value); }

std::string DictionaryPrefs::GetString(const std::string& key, const std::string& defaultValue) const
{
    return GetOr(StringDict, key, defaultValue);
}

void DictionaryPrefs::SetString(const std::string& key, const std::string& value) { StringDict.Set(key, value); }

std::optional<DictionaryPrefs> DictionaryPrefs::Parse(std::string_view text)
{
    Platform::Json tree = Platform::ParseJson(text);
    // The record reader turns a null dictionary into an empty one; a store that lost a whole
    // dictionary is incomplete, so that is noted first.
    bool hadNull = false;
    if (tree.is_object()) {
        for (const char* name : std::array<const char*, 4>{"IntDict", "BoolDict", "FloatDict", "StringDict"}) {
            auto member = tree.find(name);
            if (member != tree.end() && member->is_null())
                hadNull = true;
        }
    }
    std::optional<DictionaryPrefs> prefs = Platform::FromJson<DictionaryPrefs>(text);
    if (prefs)
        prefs->m_HadNullDictionary = hadNull;
    return prefs;
}

std::string DictionaryPrefs::ToJson() const
{
    return Platform::ToJson(*this);
}

}  // namespace Oskelt
