#pragma once
// One persisted setting: a key of the preferences store (the name of the group field that holds
// it), a default and the current value. Created, it takes the stored value, or the default when
// nothing is stored; a value that differs from the type's zero value (0, false, no string) is then
// also put into the store, so such defaults reach "Prefs.txt" at the next Save event. Changing the
// value changes the store in memory at once. T is int, bool, float or std::string.
//
// A number item may carry the range its settings control offers: the game then uses the value
// through UsedValue(), clamped to that range, so a hand-edited or damaged store cannot hand an
// absurd size or a NaN to the renderer, the mixer or the text; the stored value stays as it is.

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
    /// Makes a number item whose control offers `minimum` to `maximum`, and reads its value.
    SettingItem(std::string key, T defaultValue, T minimum, T maximum)
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        : SettingItem(std::move(key), std::move(defaultValue))
    {
        m_Minimum = minimum;
        m_Maximum = maximum;
        m_HasRange = true;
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
        ReportUnused(DefaultValue);
        return DefaultValue;
    }

    /// The lowest value its control offers (a number item made with a range).
    T Minimum() const requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) { return m_Minimum; }
    /// The highest value its control offers.
    T Maximum() const requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) { return m_Maximum; }

    /// The value as the game uses it: clamped to the control's range (a NaN is the default). The
    /// stored value is left as it is; a value outside the range is reported once.
    T UsedValue() const requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    {
        if (!m_HasRange)
            return m_Value;
        T used = m_Value;
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(used))
                used = DefaultValue;
        }
        used = used < m_Minimum ? m_Minimum : used > m_Maximum ? m_Maximum : used;
        if (!SameValue(used, m_Value))
            ReportUnused(used);
        return used;
    }

private:
    // One warning per stored value, not one at every read.
    void ReportUnused(const T& used) const
    {
        if (m_WarnedInvalid && SameValue(m_WarnedValue, m_Value))
            return;
        m_WarnedInvalid = true;
        m_WarnedValue = m_Value;
        Platform::Log::Warning("Setting " + m_Key + " holds " + Text(m_Value) + ", which is out of range; " + Text(used) +
                               " is used instead");
    }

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
    T m_Minimum{};
    T m_Maximum{};
    bool m_HasRange = false;
    bool m_HasValue = false;
    mutable bool m_WarnedInvalid = false;
    mutable T m_WarnedValue{};
};

}  // namespace Oskelt
