/*
 * Appends compact JSON to m_Out as the calls come in, with two flags instead of a stack of open
 * containers: m_NeedComma says that a value precedes, m_AfterKey that a key waits for its value.
 * BeforeValue() turns them into commas, and every key and value passes through it. The caller must
 * keep document order and close each Begin with its End.
 */
#include "platform/Json/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf8.h"

namespace Platform {

namespace {

// Escapes `value` into `out`; returns false (with `out` unchanged) when it meets broken UTF-8.
// One pass does both jobs: the check for bytes to escape and the UTF-8 check.
bool AppendEscaped(std::string& out, std::string_view value)
{
    static constexpr char c_Hex[] = "0123456789abcdef";
    // Remembers the start, so that broken UTF-8 found late can undo the opening quote and the runs
    // copied so far.
    const std::size_t restore = out.size();
    const auto* p = reinterpret_cast<const unsigned char*>(value.data());
    const std::size_t n = value.size();
    out += '"';
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c >= 0x80) {
            // Three-byte sequences (all CJK text) inline; the rest through the full decoder.
            if ((c & 0xF0) == 0xE0 && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80 &&
                (c != 0xE0 || p[i + 1] >= 0xA0) && (c != 0xED || p[i + 1] < 0xA0)) {
                i += 3;
                continue;
            }
            const Utf8CodePoint decoded = DecodeUtf8(value, i);
            if (!decoded.Valid) {
                out.resize(restore);
                return false;
            }
            i += decoded.Size;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        // Bytes that need no escape are copied in runs: for a"b, the a is appended here, then the
        // escaped quote, and the b after the loop.
        out.append(value.data() + runStart, i - runStart);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += c_Hex[c >> 4];
            out += c_Hex[c & 0xF];
        }
        ++i;
        runStart = i;
    }
    out.append(value.data() + runStart, n - runStart);
    out += '"';
    return true;
}

void AppendString(std::string& out, std::string_view value)
{
    // The repaired copy is made only for broken text, and the second try can append directly
    // because the failed one took back what it wrote.
    if (!AppendEscaped(out, value))
        AppendEscaped(out, ReplaceInvalidUtf8(value));
}

}  // namespace

// A value after a key gets no comma, although the key has set m_NeedComma: in {"a":1,"b":2} the 1
// takes the first branch and the key "b" writes the comma.
void JsonWriter::BeforeValue()
{
    if (m_AfterKey)
        m_AfterKey = false;
    else if (m_NeedComma)
        m_Out += ',';
    m_NeedComma = true;
}

void JsonWriter::BeginObject()
{
    BeforeValue();
    m_Out += '{';
    m_NeedComma = false;
}

void JsonWriter::EndObject()
{
    m_Out += '}';
    // The closed container is itself a value of the outer level, so [{},1] gets its comma even
    // though the inner one was empty.
    m_NeedComma = true;
}

void JsonWriter::BeginArray()
{
    BeforeValue();
    m_Out += '[';
    m_NeedComma = false;
}

void JsonWriter::EndArray()
{
    m_Out += ']';
    m_NeedComma = true;
}

void JsonWriter::Key(std::string_view name)
{
    BeforeValue();
    AppendString(m_Out, name);
    m_Out += ':';
    // Set only after BeforeValue(), which would otherwise clear it and drop the comma before this
    // name.
    m_AfterKey = true;
}

void JsonWriter::Null()
{
    BeforeValue();
    m_Out += "null";
}

void JsonWriter::Bool(bool value)
{
    BeforeValue();
    m_Out += value ? "true" : "false";
}

void JsonWriter::Int(std::int64_t value)
{
    BeforeValue();
    AppendInt(m_Out, value);
}

void JsonWriter::UInt(std::uint64_t value)
{
    BeforeValue();
    // Room for the 20 digits of the largest uint64; to_chars writes no terminator, so result.ptr
    // marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_Out.append(buffer, result.ptr);
}

void JsonWriter::Float(float value)
{
    BeforeValue();
    // JSON has no number for infinity or NaN, so they go out as strings.
    if (std::isfinite(value)) {
        AppendFloat(m_Out, value, true);
    } else {
        m_Out += '"';
        AppendFloat(m_Out, value);
        m_Out += '"';
    }
}

void JsonWriter::Double(double value)
{
    BeforeValue();
    if (std::isfinite(value)) {
        AppendDouble(m_Out, value, true);
    } else {
        m_Out += '"';
        AppendDouble(m_Out, value);
        m_Out += '"';
    }
}

void JsonWriter::String(std::string_view value)
{
    BeforeValue();
    AppendString(m_Out, value);
}

void JsonWriter::Value(const nlohmann::ordered_json& value)
{
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
    case Type::null:
    case Type::discarded: Null(); break;
    case Type::boolean: Bool(value.get<bool>()); break;
    case Type::number_integer: Int(value.get<std::int64_t>()); break;
    case Type::number_unsigned: UInt(value.get<std::uint64_t>()); break;
    case Type::number_float: Double(value.get<double>()); break;
    case Type::string: String(value.get_ref<const std::string&>()); break;
    case Type::array:
        BeginArray();
        for (const auto& element : value)
            Value(element);
        EndArray();
        break;
    case Type::object:
        BeginObject();
        for (auto it = value.begin(); it != value.end(); ++it) {
            Key(it.key());
            Value(it.value());
        }
        EndObject();
        break;
    case Type::binary:
        BeginArray();
        for (std::uint8_t byte : value.get_binary())
            UInt(byte);
        EndArray();
        break;
    }
}

std::string JsonWriter::TakeText()
{
    // A moved-from string has unspecified content, so it is cleared; with the flags reset too, the
    // next document starts without a comma.
    std::string text = std::move(m_Out);
    m_Out.clear();
    m_NeedComma = false;
    m_AfterKey = false;
    return text;
}

}  // namespace Platform
