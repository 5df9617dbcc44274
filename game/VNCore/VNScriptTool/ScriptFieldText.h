#pragma once
// Text of one field value in the script text format, read locale-free by the field's type:
// strings as they stand, int as a decimal integer with an optional sign, float with "." as the
// point, bool as true/false in any letter case, an enumeration as a member's name in any letter
// case or its number, optional numbers as their number. Blanks around a number, bool or name are
// allowed. Callers leave a field at its default for an empty value and never call these then.
//
// Written out (listings, generated code), a value takes its default text: a string as it is, a
// bool as "True"/"False", numbers shortest and locale-free, an enumeration by its member's name;
// a null string or an absent optional number has no text at all.

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Strings/NullableString.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

/// The member names of an enumeration field, by value from 0: specialize for each enumeration
/// the text format reads (`static constexpr std::array<std::string_view, N> Names`).
template <class TEnum>
struct ScriptEnumNames;

namespace ScriptFieldTextDetail {

/// ASCII case-insensitive equality.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept;
/// `text` without blanks around it.
std::string_view Trim(std::string_view text) noexcept;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace ScriptFieldTextDetail

/// The name of a field type as the format's error messages give it ("int", "float?", "VariableType").
template <class T>
std::string ScriptFieldTypeName()
{
    if constexpr (std::is_same_v<T, Platform::NullableString> || std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (ScriptFieldTextDetail::IsOptional<T>::value)
        return ScriptFieldTypeName<typename T::value_type>() + "?";
    else if constexpr (std::is_enum_v<T>)
        return std::string(ScriptEnumNames<T>::TypeName);
    else
        static_assert(sizeof(T) == 0, "no script-text form for this field type");
}

/// How generated code writes a field's value: quoted, lower-cased, with "f", or as it is.
enum class ScriptFieldKind { String, Bool, Float, Other };

/// The kind of field type `T` (an optional number counts as its number).
template <class T>
constexpr ScriptFieldKind ScriptFieldKindOf()
{
    if constexpr (std::is_same_v<T, Platform::NullableString> || std::is_same_v<T, std::string>)
        return ScriptFieldKind::String;
    else if constexpr (std::is_same_v<T, bool>)
        return ScriptFieldKind::Bool;
    else if constexpr (std::is_same_v<T, float>)
        return ScriptFieldKind::Float;
    else if constexpr (ScriptFieldTextDetail::IsOptional<T>::value)
        return ScriptFieldKindOf<typename T::value_type>();
    else
        return ScriptFieldKind::Other;
}

/// The default text of `field`; none for a null string or an absent optional number. An
/// enumeration value without a member name gives its number.
template <class T>
std::optional<std::string> ScriptFieldDefaultText(const T& field)
{
    if constexpr (std::is_same_v<T, Platform::NullableString>) {
        if (field.IsNull())
            return std::nullopt;
        return field.Value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return field;
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::string(field ? "True" : "False");
    } else if constexpr (std::is_same_v<T, int>) {
        return Platform::FormatInt(field);
    } else if constexpr (std::is_same_v<T, float>) {
        return Platform::FormatFloat(field == 0 ? 0.0f : field);  // a negated zero reads as 0, not -0
    } else if constexpr (ScriptFieldTextDetail::IsOptional<T>::value) {
        if (!field)
            return std::nullopt;
        return ScriptFieldDefaultText(*field);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = static_cast<std::underlying_type_t<T>>(field);
        const auto& names = ScriptEnumNames<T>::Names;
        if (number >= 0 && static_cast<std::size_t>(number) < names.size())
            return std::string(names[static_cast<std::size_t>(number)]);
        return Platform::FormatInt(number);
    } else {
        static_assert(sizeof(T) == 0, "no script-text form for this field type");
    }
}

/// Sets `field` from the non-empty value `text`; throws std::invalid_argument when the text does
/// not read as the field's type.
template <class T>
void SetScriptFieldFromText(T& field, std::string_view text)
{
    auto fail = [&]() {
        throw std::invalid_argument("\"" + std::string(text) + "\" 不是有效的 " + ScriptFieldTypeName<T>());
    };
    if constexpr (std::is_same_v<T, Platform::NullableString> || std::is_same_v<T, std::string>) {
        field = std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::optional<bool> value = Platform::ParseBool(text);
        if (!value)
            fail();
        field = *value;
    } else if constexpr (std::is_same_v<T, int>) {
        const std::optional<int> value = Platform::ParseInt(text);
        if (!value)
            fail();
        field = *value;
    } else if constexpr (std::is_same_v<T, float>) {
        const std::optional<float> value = Platform::ParseFloat(text);
        if (!value)
            fail();
        field = *value;
    } else if constexpr (ScriptFieldTextDetail::IsOptional<T>::value) {
        typename T::value_type value{};
        try {
            SetScriptFieldFromText(value, text);
        } catch (const std::invalid_argument&) {
            fail();
        }
        field = value;
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = ScriptFieldTextDetail::Trim(text);
        const auto& names = ScriptEnumNames<T>::Names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (ScriptFieldTextDetail::EqualsIgnoreCase(name, names[i])) {
                field = static_cast<T>(i);
                return;
            }
        }
        const std::optional<int> number = Platform::ParseInt(name);
        if (!number)
            fail();
        field = static_cast<T>(*number);
    } else {
        static_assert(sizeof(T) == 0, "no script-text form for this field type");
    }
}

}  // namespace Oskelt
