#pragma once
// The JSON reader and writer of the game's records. Text is compact UTF-8 without byte-order mark;
// fields by name in table order (see FieldTable.h, JsonCodec.h for the rules per type). A document
// that is the literal `null` reads as absent. Every failure is a JsonError.
//
//     std::string text = Platform::ToJson(archive);
//     std::optional<Archive> back = Platform::FromJson<Archive>(text);
//     std::optional<Archive> stored = Platform::FromOutsideJson<Archive>(fileText);  // nulls as defaults
//
// Untyped access for importers: ParseJson gives a Json tree (members in document order),
// FromJsonTree reads a record out of any part of it, JsonValueText gives a value as text.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Json/JsonCodec.h"

namespace Platform {

/// Parses JSON text into a tree; strips a byte-order mark, replaces broken UTF-8 inside strings,
/// throws JsonError for text that is not one JSON value.
Json ParseJson(std::string_view text);
/// Compact text of an untyped tree (numbers held as double are written as doubles).
std::string DumpJson(const Json& value);
/// A value as text: a string as it is, a number in its shortest form ("1", "0.5"), true/false,
/// "" for null, compact JSON for arrays and objects.
std::string JsonValueText(const Json& value);

/// Compact JSON text of `value` (a record or any supported field type).
template <class T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    JsonCodec<T>::Write(writer, value);
    return writer.TakeText();
}

namespace JsonDetail {

/// Reads a whole document as a `T`; none when it is `null`.
template <class T>
std::optional<T> ReadDocument(std::string_view text, JsonNulls nulls)
{
    JsonReader reader(text, nulls);
    if (TakeNull(reader)) {
        reader.Finish();
        return std::nullopt;
    }
    std::optional<T> result(std::in_place);
    JsonCodec<T>::Read(reader, *result);
    reader.Finish();
    return result;
}

}  // namespace JsonDetail

/// Reads a `T` from JSON text; none when the document is `null`; throws JsonError.
template <class T>
std::optional<T> FromJson(std::string_view text)
{
    return JsonDetail::ReadDocument<T>(text, JsonNulls::Strict);
}

/// Reads a `T` from JSON text that comes from outside the game (a file of the data folder, a data
/// asset): as FromJson, except that `null` where a number, bool or enumeration belongs leaves that
/// field at its default. Every reader of such files goes through here.
template <class T>
std::optional<T> FromOutsideJson(std::string_view text)
{
    return JsonDetail::ReadDocument<T>(text, JsonNulls::KeepDefaults);
}

/// Reads a shared `T` from JSON text; a null pointer when the document is `null`; throws JsonError.
template <class T>
std::shared_ptr<T> FromJsonShared(std::string_view text)
{
    JsonReader reader(text);
    std::shared_ptr<T> result;
    JsonCodec<std::shared_ptr<T>>::Read(reader, result);
    reader.Finish();
    return result;
}

/// Reads a `T` out of an untyped tree (or any part of one); none when it is null; throws JsonError.
template <class T>
std::optional<T> FromJsonTree(const Json& tree)
{
    return FromJson<T>(DumpJson(tree));
}

/// As FromJsonTree, with the rule of FromOutsideJson for nulls.
template <class T>
std::optional<T> FromOutsideJsonTree(const Json& tree)
{
    return FromOutsideJson<T>(DumpJson(tree));
}

}  // namespace Platform
