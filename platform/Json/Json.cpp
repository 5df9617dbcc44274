/*
 * Backs the JSON codecs with error raising, integer-key parsing and floating-point reading, and
 * converts between text and untyped trees. The codecs call the helpers while a JsonReader stands
 * at a value, and a mismatch leaves as a JsonError through their catch blocks. The tree functions
 * each drive a reader or writer of their own, so no state is shared between calls.
 */
#include "platform/Json/Json.h"

#include "platform/Strings/Numbers.h"

namespace Platform {

namespace JsonDetail {

void ThrowMismatch(JsonReader& reader, std::string_view expected) { ThrowMismatch(expected, reader.DescribeNext()); }

void ThrowMismatch(std::string_view expected, std::string_view found)
{
    // The first argument starts empty because the codecs' catch blocks prepend member, key and
    // index as the error unwinds.
    throw JsonError("", "expected " + std::string(expected) + ", found " + std::string(found));
}

std::int64_t ParseIntegerKey(std::string_view key, std::int64_t minimum, std::uint64_t maximum)
{
    const std::optional<std::int64_t> value = ParseInt64(key);
    // The sign is tested before the cast, since a negative value would turn into a huge unsigned
    // one. For int8 keys (-128 to 127), "200" fails on the maximum and "-5" passes.
    if (!value || *value < minimum || (*value > 0 && static_cast<std::uint64_t>(*value) > maximum))
        throw JsonError("", "expected an integer key, found \"" + std::string(key) + "\"");
    return *value;
}

template <class T>
T ReadFloating(JsonReader& reader, std::string_view expected)
{
    const JsonKind kind = reader.Peek();
    if (kind == JsonKind::Number) {
        const JsonNumber number = reader.ReadNumber();
        std::optional<T> value;
        if constexpr (std::is_same_v<T, float>)
            value = ParseFloat(number.Text);
        else
            value = ParseDouble(number.Text);
        if (!value)
            ThrowMismatch(expected, "number " + std::string(number.Text) + " (out of range)");
        return *value;
    }
    if (kind == JsonKind::String) {
        // Non-finite numbers have no JSON form; the writer stores them under these names.
        const std::string text = reader.ReadString();
        if (text == "NaN")
            return std::numeric_limits<T>::quiet_NaN();
        if (text == "Infinity")
            return std::numeric_limits<T>::infinity();
        if (text == "-Infinity")
            return -std::numeric_limits<T>::infinity();
        // The string is already consumed here, so the reader could no longer describe it; the
        // found text is passed directly.
        ThrowMismatch(expected, "string");
    }
    ThrowMismatch(reader, expected);
}

// The header declares these two as extern templates, so other sources link against these
// instantiations.
template float ReadFloating<float>(JsonReader&, std::string_view);
template double ReadFloating<double>(JsonReader&, std::string_view);

}  // namespace JsonDetail

Json ParseJson(std::string_view text)
{
    JsonReader reader(text);
    Json tree = reader.ReadTree();
    reader.Finish();
    return tree;
}

std::string DumpJson(const Json& value)
{
    JsonWriter writer;
    writer.Value(value);
    return writer.TakeText();
}

std::string JsonValueText(const Json& value)
{
    // Null and an empty string both give "", so callers cannot tell them apart from the result.
    switch (value.type()) {
    case Json::value_t::null: return "";
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer: return FormatInt(value.get<std::int64_t>());
    case Json::value_t::number_float: return FormatDouble(value.get<double>());
    // Unsigned integers have no case above and come here too, along with arrays and objects.
    default: return DumpJson(value);
    }
}

}  // namespace Platform
