#pragma once
// Compact JSON text, written straight into a string: no whitespace, UTF-8 without byte-order mark,
// broken UTF-8 replaced by U+FFFD, floats in their shortest round-trip form with ".0" for whole
// numbers. Non-finite numbers, which JSON cannot hold, are written as the strings "NaN",
// "Infinity" and "-Infinity" (the reader accepts them back for float fields).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Json/JsonTree.h"

namespace Platform {

class JsonWriter {
public:
    /// Starts an object as the next value.
    void BeginObject();
    /// Ends the innermost object.
    void EndObject();
    /// Starts an array as the next value.
    void BeginArray();
    /// Ends the innermost array.
    void EndArray();
    /// Writes a member name inside an object; the next call writes its value.
    void Key(std::string_view name);

    /// Writes null.
    void Null();
    /// Writes true or false.
    void Bool(bool value);
    /// Writes a signed integer.
    void Int(std::int64_t value);
    /// Writes an unsigned integer.
    void UInt(std::uint64_t value);
    /// Writes a single-precision number ("0.4", "1.0").
    void Float(float value);
    /// Writes a double-precision number ("0.1", "1.0").
    void Double(double value);
    /// Writes a string, escaped, broken UTF-8 replaced.
    void String(std::string_view value);
    /// Writes an untyped value (numbers held as double are written as doubles).
    void Value(const nlohmann::ordered_json& value);

    /// The text written so far.
    const std::string& Text() const noexcept { return m_Out; }
    /// Hands over the text written so far and starts afresh.
    std::string TakeText();
    /// Reserves room for `bytes` of text.
    void Reserve(std::size_t bytes) { m_Out.reserve(bytes); }

private:
    void BeforeValue();

    std::string m_Out;
    bool m_NeedComma = false;
    bool m_AfterKey = false;
};

}  // namespace Platform
