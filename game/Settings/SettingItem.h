#pragma once
// One persisted setting: a key of the preferences store (the name of the group field that holds
// it), a default and the current value. Created, it takes the stored value, or the default when
// nothing is stored; a value that differs from the type's zero value (0, false, no string) is then
// also put into the store, so such defaults reach "Prefs.txt" at the next Save event. Changing the
// value changes the store in memory at once. T is int, bool, float or std::string.

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "game/Settings/ISettingItem.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

template <class T>
class SettingItem final : public ISettingItem {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>,
                  "a setting holds an int, a bool, a float or a string");

public:
    /// Makes the item and reads its value from the preferences store.
    SettingItem(std::string key, T defaultValue) : DefaultValue(std::move(defaultValue)), m_Key(std::move(key))
    {
        SetValue(PrefsManager::GetAuto(m_Key, DefaultValue));
    }
    SettingItem(const SettingItem&) = delete;
    SettingItem& operator=(const SettingItem&) = delete;

    /// The default value.
    T DefaultValue;

    /// The preferences key.
    const std::string& Key() const { return m_Key; }
    /// The current value.
    const T& Value() const { return m_Value; }
    /// Sets the value; a different one also goes into the preferences store in memory.
    void SetValue(const T& value)
    {
        // A string item starts with no string at all, so even "" counts as a change.
        const bool unchanged = (m_HasValue || !std::is_same_v<T, std::string>) && value == m_Value;
        m_HasValue = true;
        if (unchanged)
            return;
        m_Value = value;
        PrefsManager::SetAuto(m_Key, m_Value);
    }
    /// Sets the value back to the default.
    void SetDefault() override { SetValue(DefaultValue); }

    /// The value when `isValid` accepts it, else the default. The stored value is left as it is;
    /// a rejected value is reported once (not at every read).
    template <class Predicate>
    T ValidValue(Predicate isValid) const
    {
        if (isValid(m_Value))
            return m_Value;
        if (!m_WarnedInvalid || !SameValue(m_WarnedValue, m_Value)) {
            m_WarnedInvalid = true;
            m_WarnedValue = m_Value;
            Platform::Log::Warning("Setting " + m_Key + " holds " + Text(m_Value) + ", which is out of range; " +
                                   Text(DefaultValue) + " is used instead");
        }
        return DefaultValue;
    }

private:
    // Equality in which a NaN is the same as another NaN (a stored NaN is one value, not a new one at every read).
    static bool SameValue(const T& a, const T& b)
    {
        if constexpr (std::is_same_v<T, float>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    static std::string Text(const T& value)
    {
        if constexpr (std::is_same_v<T, int>)
            return Platform::FormatInt(value);
        else if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_same_v<T, float>)
            return Platform::FormatFloat(value);
        else
            return "\"" + value + "\"";
    }

    std::string m_Key;
    T m_Value{};
    bool m_HasValue = false;
    mutable bool m_WarnedInvalid = false;
    mutable T m_WarnedValue{};
};

}  // namespace Oskelt
