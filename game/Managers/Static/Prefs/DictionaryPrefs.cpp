/*
 * Keeps the four typed dictionaries in memory and converts them to and from JSON. Getters share
 * one lookup and setters write straight into the dictionary of their type, so an int and a string
 * may use the same key. Parse goes through an intermediate record whose dictionaries can be null,
 * then moves what it found into the result and remembers whether one was null.
 */
#include "game/Managers/Static/Prefs/DictionaryPrefs.h"

#include <utility>

#include "platform/Json/Json.h"
#include "platform/Json/Nullable.h"

namespace Oskelt {
namespace {

// "Prefs.txt" as read: each dictionary none when the file holds null for it.
struct StoredPrefs {
    // Each starts as an empty dictionary rather than as none, so only an explicit null in the text
    // leaves one without a value.
    Platform::Nullable<Platform::Dictionary<std::string, int>> IntDict{std::in_place};
    Platform::Nullable<Platform::Dictionary<std::string, bool>> BoolDict{std::in_place};
    Platform::Nullable<Platform::Dictionary<std::string, float>> FloatDict{std::in_place};
    Platform::Nullable<Platform::Dictionary<std::string, std::string>> StringDict{std::in_place};

    PLATFORM_RECORD(StoredPrefs, IntDict, BoolDict, FloatDict, StringDict)
};

// Tests whether the key exists, not what it holds: after SetInt("a", 0), GetInt("a", 5) gives 0. A
// miss adds nothing to the dictionary.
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
    // A dictionary written as null reads as none here (a missing one stays empty), so that a store
    // that lost a whole dictionary is told apart from an empty one.
    std::optional<StoredPrefs> stored = Platform::FromOutsideJson<StoredPrefs>(text);
    if (!stored)
        return std::nullopt;
    DictionaryPrefs prefs;
    // For {"IntDict":null} this is true, while the three absent dictionaries are merely empty.
    prefs.m_HadNullDictionary = !stored->IntDict || !stored->BoolDict || !stored->FloatDict || !stored->StringDict;
    if (stored->IntDict)
        prefs.IntDict = std::move(*stored->IntDict);
    if (stored->BoolDict)
        prefs.BoolDict = std::move(*stored->BoolDict);
    if (stored->FloatDict)
        prefs.FloatDict = std::move(*stored->FloatDict);
    if (stored->StringDict)
        prefs.StringDict = std::move(*stored->StringDict);
    return prefs;
}

std::string DictionaryPrefs::ToJson() const
{
    // The null flag is not in the record's field list, so a dictionary that was null is written as
    // an empty one.
    return Platform::ToJson(*this);
}

}  // namespace Oskelt
