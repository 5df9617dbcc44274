#pragma once
// The game's preferences: a typed key-value store in memory (DictionaryPrefs), read from
// "Prefs.txt" on first use and written back whenever the application-event bridge raises Save.
// Setters change memory only.
//
// A missing, empty or rejected "Prefs.txt" is replaced at once by an empty store; a rejected one is
// first kept as "Prefs.txt.damaged". Main thread only.

#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/Managers/Static/Prefs/DictionaryPrefs.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class PrefsManager {
public:
    /// The store in memory (sets the manager up on first use).
    static DictionaryPrefs& CurrentPrefs();

    /// The stored int of `key`, else `defaultValue`.
    static int GetInt(const std::string& key, int defaultValue);
    /// Stores an int in memory.
    static void SetInt(const std::string& key, int value);
    /// The stored bool of `key`, else `defaultValue`.
    static bool GetBool(const std::string& key, bool defaultValue);
    /// Stores a bool in memory.
    static void SetBool(const std::string& key, bool value);
    /// The stored float of `key`, else `defaultValue`.
    static float GetFloat(const std::string& key, float defaultValue);
    /// Stores a float in memory.
    static void SetFloat(const std::string& key, float value);
    /// The stored string of `key`, else `defaultValue`.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    /// Stores a string in memory.
    static void SetString(const std::string& key, const std::string& value);

    /// The typed getter chosen by the type of `defaultValue` (exactly int, bool, float or a string);
    /// any other type, or a null string, throws "PrefsManager.GetAuto: 类型错误".
    template <class T>
    static auto GetAuto(const std::string& key, const T& defaultValue);
    /// The typed setter chosen by the type of `value`; any other type, or a null string, throws
    /// "PrefsManager.SetAuto: 类型错误" and stores nothing.
    template <class T>
    static void SetAuto(const std::string& key, const T& value);

    /// Logs "保存Prefs" and writes the store to "Prefs.txt".
    static void Save();

    /// Forgets the store and its Save subscription; the next use reads "Prefs.txt" again (tests).
    static void Reset();

private:
    static void CreateNew();
};

template <class T>
auto PrefsManager::GetAuto(const std::string& key, const T& defaultValue)
{
    using Value = std::decay_t<T>;
    if constexpr (std::is_same_v<Value, int>) {
        return GetInt(key, defaultValue);
    } else if constexpr (std::is_same_v<Value, bool>) {
        return GetBool(key, defaultValue);
    } else if constexpr (std::is_same_v<Value, float>) {
        return GetFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        return GetString(key, defaultValue);
    } else if constexpr (std::is_same_v<Value, Platform::NullableString>) {
        if (defaultValue.IsNull())
            throw std::runtime_error("PrefsManager.GetAuto: 类型错误");
        return GetString(key, defaultValue.Value());
    } else if constexpr (std::is_array_v<T>) {  // a string literal
        return GetString(key, std::string(defaultValue));
    } else if constexpr (std::is_same_v<Value, const char*> || std::is_same_v<Value, char*>) {
        if (defaultValue == nullptr)
            throw std::runtime_error("PrefsManager.GetAuto: 类型错误");
        return GetString(key, std::string(defaultValue));
    } else {
        throw std::runtime_error("PrefsManager.GetAuto: 类型错误");
        return defaultValue;
    }
}

template <class T>
void PrefsManager::SetAuto(const std::string& key, const T& value)
{
    using Value = std::decay_t<T>;
    if constexpr (std::is_same_v<Value, int>) {
        SetInt(key, value);
    } else if constexpr (std::is_same_v<Value, bool>) {
        SetBool(key, value);
    } else if constexpr (std::is_same_v<Value, float>) {
        SetFloat(key, value);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        SetString(key, value);
    } else if constexpr (std::is_same_v<Value, Platform::NullableString>) {
        if (value.IsNull())
            throw std::runtime_error("PrefsManager.SetAuto: 类型错误");
        SetString(key, value.Value());
    } else if constexpr (std::is_array_v<T>) {
        SetString(key, std::string(value));
    } else if constexpr (std::is_same_v<Value, const char*> || std::is_same_v<Value, char*>) {
        if (value == nullptr)
            throw std::runtime_error("PrefsManager.SetAuto: 类型错误");
        SetString(key, std::string(value));
    } else {
        throw std::runtime_error("PrefsManager.SetAuto: 类型错误");
    }
}

}  // namespace Oskelt
