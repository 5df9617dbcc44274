#pragma once
// How each field type is written to and read from JSON. Every supported type has a JsonCodec with
//     static void Write(JsonWriter& writer, const T& value);
//     static void Read(JsonReader& reader, T& target);   // reads one value; throws JsonError
// Supported: bool, integers, float, double, std::string, NullableString, enumerations (as numbers),
// std::vector, Dictionary, Nullable (std::optional), std::shared_ptr of any supported type,
// records (PLATFORM_RECORD) and untyped Json. Specialize JsonCodec to add a type.
//
// Reading rules: a record takes the members it knows and skips the rest; a missing member leaves
// the field as the record's constructor set it; of a repeated member the last one counts. `null`
// makes a NullableString, Nullable or shared_ptr null, a plain string, list or dictionary empty and
// a plain nested record its default; `null` for a number, bool or enumeration is a wrong-typed
// value, except for a reader made with JsonNulls::KeepDefaults (files from outside), where it
// leaves the field at its default. Integers take any number form whose value is whole and in range ("3", "3.0", "1e3"), read
// exactly from the digits; floats take any JSON number in range and are parsed from the document's
// own digits. Lists and dictionaries are replaced, not merged.

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "platform/Json/Dictionary.h"
#include "platform/Json/FieldTable.h"
#include "platform/Json/JsonError.h"
#include "platform/Json/JsonReader.h"
#include "platform/Json/JsonTree.h"
#include "platform/Json/JsonWriter.h"
#include "platform/Strings/NullableString.h"
#include "platform/Strings/Numbers.h"

namespace Platform {

template <class T>
struct JsonCodec;

namespace JsonDetail {

/// Throws JsonError "expected <expected>, found <the next value>".
[[noreturn]] void ThrowMismatch(JsonReader& reader, std::string_view expected);
/// Throws JsonError "expected <expected>, found <found>".
[[noreturn]] void ThrowMismatch(std::string_view expected, std::string_view found);
/// Parses a dictionary key as a decimal integer in range; throws JsonError naming the key otherwise.
std::int64_t ParseIntegerKey(std::string_view key, std::int64_t minimum, std::uint64_t maximum);
/// Reads a number, or one of the strings "NaN", "Infinity", "-Infinity", as a float or double.
template <class T>
T ReadFloating(JsonReader& reader, std::string_view expected);
extern template float ReadFloating<float>(JsonReader&, std::string_view);
extern template double ReadFloating<double>(JsonReader&, std::string_view);

template <class T>
constexpr std::string_view IntegerName()
{
    if constexpr (std::is_signed_v<T>)
        return sizeof(T) == 8 ? "int64" : sizeof(T) == 4 ? "int" : sizeof(T) == 2 ? "int16" : "int8";
    else
        return sizeof(T) == 8 ? "uint64" : sizeof(T) == 4 ? "uint" : sizeof(T) == 2 ? "uint16" : "uint8";
}

/// The value of a JSON number written with a fraction or an exponent, as plain decimal digits with
/// an optional "-" ("-25" for "-2.50e1", "0" for "-0.0"), when that value is whole; none when it
/// has a fractional part. A whole value longer than any 64-bit integer comes back as 21 nines, so
/// that it reads as out of range.
std::optional<std::string> WholeNumberDigits(std::string_view number);

template <class T>
void ReadInteger(JsonReader& reader, T& target, std::string_view expected)
{
    if (reader.Peek() != JsonKind::Number)
        ThrowMismatch(reader, expected);
    const JsonNumber number = reader.ReadNumber();
    std::optional<std::string> whole;
    if (!number.IsInteger) {
        whole = WholeNumberDigits(number.Text);
        if (!whole)
            ThrowMismatch(expected, "number " + std::string(number.Text));
    }
    const std::string_view digits = whole ? std::string_view(*whole) : number.Text;
    T value{};
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        ThrowMismatch(expected, (number.IsInteger ? "integer " : "number ") + std::string(number.Text) + " (out of range)");
    target = value;
}

/// True (and the null consumed) when the next value is null.
inline bool TakeNull(JsonReader& reader)
{
    if (reader.Peek() != JsonKind::Null)
        return false;
    reader.ReadNull();
    return true;
}

/// True (and the null consumed) when the next value is a null that leaves a scalar field at its
/// default: only for a reader of outside files.
inline bool TakeNullKeepingDefault(JsonReader& reader)
{
    return reader.NullsKeepDefaults() && TakeNull(reader);
}

}  // namespace JsonDetail

/// Reports a type that has no JSON form.
template <class T>
struct JsonCodec {
    static_assert(sizeof(T) == 0, "no JSON form for this type: give it a PLATFORM_RECORD field table or specialize Platform::JsonCodec");
};

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
    static void Read(JsonReader& reader, bool& target)
    {
        if (JsonDetail::TakeNullKeepingDefault(reader))
            return;
        if (reader.Peek() != JsonKind::Bool)
            JsonDetail::ThrowMismatch(reader, "bool");
        target = reader.ReadBool();
    }
};

namespace JsonDetail {

/// Reads one element, keeping vector<bool>'s proxy references out of the codecs.
template <class T, class Target>
void ReadElement(JsonReader& reader, Target&& target)
{
    if constexpr (std::is_same_v<T, bool>) {
        bool value = false;
        JsonCodec<bool>::Read(reader, value);
        target = value;
    } else {
        JsonCodec<T>::Read(reader, target);
    }
}

}  // namespace JsonDetail

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, T value)
    {
        if constexpr (std::is_signed_v<T>)
            writer.Int(static_cast<std::int64_t>(value));
        else
            writer.UInt(static_cast<std::uint64_t>(value));
    }
    static void Read(JsonReader& reader, T& target)
    {
        if (!JsonDetail::TakeNullKeepingDefault(reader))
            JsonDetail::ReadInteger(reader, target, JsonDetail::IntegerName<T>());
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonWriter& writer, T value) { JsonCodec<Underlying>::Write(writer, static_cast<Underlying>(value)); }
    static void Read(JsonReader& reader, T& target)
    {
        if (JsonDetail::TakeNullKeepingDefault(reader))
            return;
        Underlying value{};
        JsonDetail::ReadInteger(reader, value, "enumeration number");
        target = static_cast<T>(value);
    }
};

template <>
struct JsonCodec<float> {
    static void Write(JsonWriter& writer, float value) { writer.Float(value); }
    static void Read(JsonReader& reader, float& target)
    {
        if (!JsonDetail::TakeNullKeepingDefault(reader))
            target = JsonDetail::ReadFloating<float>(reader, "float");
    }
};

template <>
struct JsonCodec<double> {
    static void Write(JsonWriter& writer, double value) { writer.Double(value); }
    static void Read(JsonReader& reader, double& target)
    {
        if (!JsonDetail::TakeNullKeepingDefault(reader))
            target = JsonDetail::ReadFloating<double>(reader, "double");
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& writer, const std::string& value) { writer.String(value); }
    static void Read(JsonReader& reader, std::string& target)
    {
        const JsonKind kind = reader.Peek();
        if (kind == JsonKind::String)
            reader.ReadString(target);
        else if (kind == JsonKind::Null)
            reader.ReadNull(), target.clear();
        else
            JsonDetail::ThrowMismatch(reader, "string");
    }
};

template <>
struct JsonCodec<NullableString> {
    static void Write(JsonWriter& writer, const NullableString& value)
    {
        if (value.IsNull())
            writer.Null();
        else
            writer.String(value.ValueOrEmpty());
    }
    static void Read(JsonReader& reader, NullableString& target)
    {
        const JsonKind kind = reader.Peek();
        if (kind == JsonKind::String)
            target = reader.ReadString();
        else if (kind == JsonKind::Null)
            reader.ReadNull(), target.Reset();
        else
            JsonDetail::ThrowMismatch(reader, "string or null");
    }
};

template <>
struct JsonCodec<Json> {
    static void Write(JsonWriter& writer, const Json& value) { writer.Value(value); }
    static void Read(JsonReader& reader, Json& target) { target = reader.ReadTree(); }
};

template <class T, class Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static void Write(JsonWriter& writer, const std::vector<T, Allocator>& value)
    {
        writer.BeginArray();
        for (const T& element : value)
            JsonCodec<T>::Write(writer, element);
        writer.EndArray();
    }
    static void Read(JsonReader& reader, std::vector<T, Allocator>& target)
    {
        if (JsonDetail::TakeNull(reader)) {
            target.clear();
            return;
        }
        if (reader.Peek() != JsonKind::Array)
            JsonDetail::ThrowMismatch(reader, "array");
        std::vector<T, Allocator> result;
        reader.BeginArray();
        while (reader.NextElement()) {
            try {
                result.emplace_back();
                JsonDetail::ReadElement<T>(reader, result.back());
            } catch (JsonError& error) {
                error.PrependIndex(result.size() - 1);
                throw;
            }
        }
        target = std::move(result);
    }
};

template <class TKey, class TValue>
struct JsonCodec<Dictionary<TKey, TValue>> {
    static void Write(JsonWriter& writer, const Dictionary<TKey, TValue>& value)
    {
        writer.BeginObject();
        for (const auto& [key, element] : value) {
            if constexpr (std::is_same_v<TKey, std::string>) {
                writer.Key(key);
            } else {
                char buffer[24];
                const auto written = std::to_chars(buffer, buffer + sizeof buffer, key);
                writer.Key(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
            }
            JsonCodec<TValue>::Write(writer, element);
        }
        writer.EndObject();
    }
    static void Read(JsonReader& reader, Dictionary<TKey, TValue>& target)
    {
        if (JsonDetail::TakeNull(reader)) {
            target.Clear();
            return;
        }
        if (reader.Peek() != JsonKind::Object)
            JsonDetail::ThrowMismatch(reader, "object");
        Dictionary<TKey, TValue> result;
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name)) {
            std::string key(name);  // `name` lives only until the value is read
            try {
                TValue value{};
                JsonDetail::ReadElement<TValue>(reader, value);
                if constexpr (std::is_same_v<TKey, std::string>)
                    result.Set(key, std::move(value));
                else
                    result.Set(static_cast<TKey>(JsonDetail::ParseIntegerKey(
                                   key, static_cast<std::int64_t>(std::numeric_limits<TKey>::min()),
                                   static_cast<std::uint64_t>(std::numeric_limits<TKey>::max()))),
                               std::move(value));
            } catch (JsonError& error) {
                error.PrependKey(key);
                throw;
            }
        }
        target = std::move(result);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& value)
    {
        if (value)
            JsonCodec<T>::Write(writer, *value);
        else
            writer.Null();
    }
    static void Read(JsonReader& reader, std::optional<T>& target)
    {
        if (JsonDetail::TakeNull(reader)) {
            target.reset();
            return;
        }
        T value{};
        JsonCodec<T>::Read(reader, value);
        target = std::move(value);
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Write(JsonWriter& writer, const std::shared_ptr<T>& value)
    {
        if (value)
            JsonCodec<T>::Write(writer, *value);
        else
            writer.Null();
    }
    static void Read(JsonReader& reader, std::shared_ptr<T>& target)
    {
        if (JsonDetail::TakeNull(reader)) {
            target.reset();
            return;
        }
        auto value = std::make_shared<T>();
        JsonCodec<T>::Read(reader, *value);
        target = std::move(value);
    }
};

template <Record T>
struct JsonCodec<T> {
    static void Write(JsonWriter& writer, const T& value)
    {
        writer.BeginObject();
        ForEachField<T>([&](const auto& field) {
            using Value = typename std::decay_t<decltype(field)>::Value;
            writer.Key(field.Name);
            JsonCodec<Value>::Write(writer, field.Get(value));
        });
        writer.EndObject();
    }
    static void Read(JsonReader& reader, T& target)
    {
        if (JsonDetail::TakeNull(reader)) {
            target = T{};
            return;
        }
        if (reader.Peek() != JsonKind::Object)
            JsonDetail::ThrowMismatch(reader, "object");
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name)) {
            bool matched = false;
            ForEachField<T>([&](const auto& field) {
                if (matched || field.Name != name)
                    return;
                matched = true;
                using Value = typename std::decay_t<decltype(field)>::Value;
                try {
                    JsonCodec<Value>::Read(reader, field.Get(target));
                } catch (JsonError& error) {
                    error.PrependMember(field.Name);
                    throw;
                }
            });
            if (!matched)
                reader.Skip();
        }
    }
};

}  // namespace Platform
