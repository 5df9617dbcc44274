/*
 * Walks JSON text with a single position, m_Pos, which each read moves past one value. Peek()
 * picks the kind from the first character, and the matching read then checks the full syntax.
 * Clean strings come back as views into the text, others are decoded into m_Scratch, which later
 * strings overwrite. All containers share m_Depth and m_First, so a caller must run an inner Next
 * loop until it returns false before going on with the outer one.
 */
#include "platform/Json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/Json/JsonCodec.h"
#include "platform/Json/JsonError.h"
#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf8.h"

namespace Platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is broken. The three-byte case
// (all CJK text) is checked inline; the rest goes through the full decoder.
std::size_t ValidSequenceLength(std::string_view text, std::size_t i)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char c = p[i];
    // The last two conditions refuse sequences with the right bit pattern that are still not
    // UTF-8: overlong forms (E0, then a byte below A0) and encoded surrogates (ED, then A0 or
    // above). ED A0 80 would be U+D800 and gives 0.
    if ((c & 0xF0) == 0xE0 && i + 2 < text.size()) {
        const unsigned char c1 = p[i + 1], c2 = p[i + 2];
        if ((c1 & 0xC0) == 0x80 && (c2 & 0xC0) == 0x80 && (c != 0xE0 || c1 >= 0xA0) && (c != 0xED || c1 < 0xA0))
            return 3;
        return 0;
    }
    const Utf8CodePoint decoded = DecodeUtf8(text, i);
    return decoded.Valid ? decoded.Size : 0;
}

std::string CharacterText(unsigned char c)
{
    if (c >= 0x21 && c < 0x7F)
        return std::string("'") + static_cast<char>(c) + "'";
    static constexpr char c_Hex[] = "0123456789ABCDEF";
    return std::string("byte 0x") + c_Hex[c >> 4] + c_Hex[c & 0xF];
}

}  // namespace

JsonReader::JsonReader(std::string_view text, JsonNulls nulls) : m_Text(text), m_Nulls(nulls)
{
    constexpr std::string_view c_ByteOrderMark = "\xEF\xBB\xBF";
    if (m_Text.substr(0, c_ByteOrderMark.size()) == c_ByteOrderMark)
        m_Pos = c_ByteOrderMark.size();
}

// Counts lines from the start of the text, a cost paid only when an error is thrown. Line and
// column start at 1, and the column counts bytes, not characters.
void JsonReader::ThrowSyntaxAt(std::size_t position, std::string_view detail) const
{
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < position && i < m_Text.size(); ++i) {
        if (m_Text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    std::string problem = "syntax error at line ";
    AppendInt(problem, line);
    problem += ", column ";
    AppendInt(problem, static_cast<std::int64_t>(position - lineStart + 1));
    problem += ": ";
    problem += detail;
    throw JsonError("", std::move(problem));
}

void JsonReader::ThrowSyntax(std::string_view detail) const { ThrowSyntaxAt(m_Pos, detail); }

void JsonReader::SkipBlanks()
{
    while (m_Pos < m_Text.size() && IsBlank(m_Text[m_Pos]))
        ++m_Pos;
}

void JsonReader::Expect(char c, std::string_view detail)
{
    SkipBlanks();
    if (m_Pos >= m_Text.size())
        ThrowSyntax("unexpected end of input");
    if (m_Text[m_Pos] != c)
        ThrowSyntax(detail);
    ++m_Pos;
}

// Tells cut-off text from a wrong word: "tru" at the end of the text reports the end of input,
// "trux" an invalid literal. What follows the word is not looked at, so "truex" leaves its x for
// the next call.
void JsonReader::ExpectLiteral(std::string_view literal)
{
    if (m_Text.substr(m_Pos, literal.size()) != literal) {
        if (m_Text.size() - m_Pos < literal.size() && literal.starts_with(m_Text.substr(m_Pos)))
            ThrowSyntaxAt(m_Text.size(), "unexpected end of input");
        ThrowSyntax("invalid literal");
    }
    m_Pos += literal.size();
}

// Consumes blanks only, so it can be called repeatedly, and leaves m_Pos on the value's first
// character, where the Scan methods and Enter() need it. One letter decides: "nul" counts as Null
// here and fails in ReadNull().
JsonKind JsonReader::Peek()
{
    SkipBlanks();
    if (m_Pos >= m_Text.size())
        ThrowSyntax("unexpected end of input");
    const char c = m_Text[m_Pos];
    switch (c) {
    case 'n': return JsonKind::Null;
    case 't':
    case 'f': return JsonKind::Bool;
    case '"': return JsonKind::String;
    case '[': return JsonKind::Array;
    case '{': return JsonKind::Object;
    default:
        if (c == '-' || IsDigit(c))
            return JsonKind::Number;
        ThrowSyntax("unexpected " + CharacterText(static_cast<unsigned char>(c)));
    }
}

void JsonReader::ReadNull()
{
    if (Peek() != JsonKind::Null)
        ThrowSyntax("expected null");
    ExpectLiteral("null");
}

bool JsonReader::ReadBool()
{
    if (Peek() != JsonKind::Bool)
        ThrowSyntax("expected true or false");
    if (m_Text[m_Pos] == 't') {
        ExpectLiteral("true");
        return true;
    }
    ExpectLiteral("false");
    return false;
}

// Needs m_Pos on the number's first character and moves it only once the whole number has matched.
// A leading zero ends the integer part: of "012" only "0" is taken.
std::string_view JsonReader::ScanNumber()
{
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    const std::size_t start = m_Pos;
    std::size_t i = m_Pos;
    const std::size_t n = m_Text.size();
    // Demands at least one digit wherever it is called, so "-", "1." and "2e+" all fail here.
    auto digits = [&] {
        const std::size_t from = i;
        while (i < n && IsDigit(m_Text[i]))
            ++i;
        if (i == from)
            ThrowSyntaxAt(i, i >= n ? "unexpected end of input" : "invalid number");
    };
    if (i < n && m_Text[i] == '-')
        ++i;
    if (i < n && m_Text[i] == '0')
        ++i;
    else
        digits();
    if (i < n && m_Text[i] == '.') {
        ++i;
        digits();
    }
    if (i < n && (m_Text[i] == 'e' || m_Text[i] == 'E')) {
        ++i;
        if (i < n && (m_Text[i] == '+' || m_Text[i] == '-'))
            ++i;
        digits();
    }
    m_Pos = i;
    return m_Text.substr(start, i - start);
}

JsonNumber JsonReader::ReadNumber()
{
    if (Peek() != JsonKind::Number)
        ThrowSyntax("expected a number");
    const std::string_view text = ScanNumber();
    return {text, text.find_first_of(".eE") == std::string_view::npos};
}

// Starts on the opening quote and ends past the closing one. True means `view` points into the
// text and `scratch` is untouched; false means the result is in `scratch` and `view` was not set.
bool JsonReader::ScanString(std::string_view& view, std::string& scratch)
{
    const std::size_t n = m_Text.size();
    const char* p = m_Text.data();
    const std::size_t start = ++m_Pos;
    std::size_t i = start;
    // Fast path: no escapes and well-formed UTF-8, so the text can be used where it stands.
    while (true) {
        if (i >= n)
            ThrowSyntaxAt(n, "unexpected end of input in a string");
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c == '"') {
            view = m_Text.substr(start, i - start);
            m_Pos = i + 1;
            return true;
        }
        if (c == '\\' || c < 0x20)
            break;
        if (c >= 0x80) {
            const std::size_t length = ValidSequenceLength(m_Text, i);
            if (length == 0)
                break;
            i += length;
        } else {
            ++i;
        }
    }

    scratch.assign(p + start, i - start);
    while (true) {
        if (i >= n)
            ThrowSyntaxAt(n, "unexpected end of input in a string");
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c == '"') {
            m_Pos = i + 1;
            return false;
        }
        if (c < 0x20)
            ThrowSyntaxAt(i, "control character in a string");
        if (c >= 0x80) {
            const Utf8CodePoint decoded = DecodeUtf8(m_Text, i);
            if (decoded.Valid)
                scratch.append(p + i, decoded.Size);
            else
                scratch += c_ReplacementCharacter;
            i += decoded.Size;
            continue;
        }
        if (c != '\\') {
            scratch += static_cast<char>(c);
            ++i;
            continue;
        }
        if (i + 1 >= n)
            ThrowSyntaxAt(n, "unexpected end of input in a string");
        const char escape = p[i + 1];
        i += 2;
        switch (escape) {
        case '"': scratch += '"'; break;
        case '\\': scratch += '\\'; break;
        case '/': scratch += '/'; break;
        case 'b': scratch += '\b'; break;
        case 'f': scratch += '\f'; break;
        case 'n': scratch += '\n'; break;
        case 'r': scratch += '\r'; break;
        case 't': scratch += '\t'; break;
        case 'u': {
            auto readHex = [&](std::size_t at) -> int {
                if (at + 4 > n)
                    ThrowSyntaxAt(n, "unexpected end of input in a string");
                int value = 0;
                for (std::size_t k = 0; k < 4; ++k) {
                    const int digit = HexDigitValue(p[at + k]);
                    if (digit < 0)
                        ThrowSyntaxAt(at + k, "invalid \\u escape");
                    value = value * 16 + digit;
                }
                return value;
            };
            char32_t unit = static_cast<char32_t>(readHex(i));
            i += 4;
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n && p[i] == '\\' && p[i + 1] == 'u') {
                const char32_t low = static_cast<char32_t>(readHex(i + 2));
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            AppendUtf8(scratch, unit);  // a lone surrogate becomes U+FFFD
            break;
        }
        default: ThrowSyntaxAt(i - 1, "invalid escape");
        }
    }
}

std::string JsonReader::ReadString()
{
    std::string text;
    ReadString(text);
    return text;
}

// Swapping hands over decoded text without a copy, and the target's old buffer becomes the scratch
// space for later strings. Its leftover content does no harm, because ScanString() assigns before
// it appends.
void JsonReader::ReadString(std::string& target)
{
    if (Peek() != JsonKind::String)
        ThrowSyntax("expected a string");
    std::string_view view;
    if (ScanString(view, m_Scratch))
        target.assign(view);
    else
        target.swap(m_Scratch);
}

// m_Pos moves only after the depth check, so the error points at the bracket that is too deep.
// Level 512 is accepted, the 513th throws.
void JsonReader::Enter()
{
    if (++m_Depth > c_MaxDepth)
        ThrowSyntax("nesting deeper than 512 levels");
    ++m_Pos;
    // One flag serves all levels: the Next calls clear it before an element is read, and an inner
    // container, even an empty one, leaves it false, so the outer one then demands its comma.
    m_First = true;
}

void JsonReader::BeginArray()
{
    if (Peek() != JsonKind::Array)
        ThrowSyntax("expected an array");
    Enter();
}

// The caller must read exactly one value after each true. A trailing comma is caught by that read:
// in "[1,]" the comma is consumed, true is returned, and Peek() then fails on the ']'.
bool JsonReader::NextElement()
{
    SkipBlanks();
    if (m_Pos >= m_Text.size())
        ThrowSyntax("unexpected end of input");
    const bool first = m_First;
    m_First = false;
    if (m_Text[m_Pos] == ']') {
        ++m_Pos;
        --m_Depth;
        return false;
    }
    if (!first)
        Expect(',', "expected ',' or ']'");
    return true;
}

void JsonReader::BeginObject()
{
    if (Peek() != JsonKind::Object)
        ThrowSyntax("expected an object");
    Enter();
}

// Leaves m_Pos after the colon, ready for the value. After a comma a name must follow, so {"a":1,}
// throws. Repeated names are not detected; each is reported.
bool JsonReader::NextMember(std::string_view& name)
{
    SkipBlanks();
    if (m_Pos >= m_Text.size())
        ThrowSyntax("unexpected end of input");
    const bool first = m_First;
    m_First = false;
    if (m_Text[m_Pos] == '}') {
        ++m_Pos;
        --m_Depth;
        return false;
    }
    if (!first) {
        Expect(',', "expected ',' or '}'");
        SkipBlanks();
    }
    if (m_Pos >= m_Text.size())
        ThrowSyntax("unexpected end of input");
    if (m_Text[m_Pos] != '"')
        ThrowSyntax("expected a member name");
    // A name with escapes lives in m_Scratch, so reading its value may overwrite it; a caller that
    // needs the name longer has to copy it.
    if (!ScanString(name, m_Scratch))
        name = m_Scratch;
    Expect(':', "expected ':'");
    return true;
}

// Recurses once per nesting level, which Enter() limits. Scanning strings may refill m_Scratch and
// so change a name the caller still holds.
void JsonReader::Skip()
{
    switch (Peek()) {
    case JsonKind::Null: ReadNull(); break;
    case JsonKind::Bool: ReadBool(); break;
    case JsonKind::Number: ScanNumber(); break;
    case JsonKind::String: {
        std::string_view view;
        ScanString(view, m_Scratch);
        break;
    }
    case JsonKind::Array:
        BeginArray();
        while (NextElement())
            Skip();
        break;
    case JsonKind::Object: {
        BeginObject();
        std::string_view name;
        while (NextMember(name))
            Skip();
        break;
    }
    }
}

std::string_view JsonReader::SkipAndGetText()
{
    Peek();  // past the blanks, so the text starts at the value
    const std::size_t start = m_Pos;
    Skip();
    return m_Text.substr(start, m_Pos - start);
}

Json JsonReader::ReadTree()
{
    switch (Peek()) {
    case JsonKind::Null: ReadNull(); return nullptr;
    case JsonKind::Bool: return ReadBool();
    case JsonKind::Number: {
        const JsonNumber number = ReadNumber();
        const char* first = number.Text.data();
        const char* last = first + number.Text.size();
        if (number.IsInteger) {
            // Like the parsers we replace: non-negative integers unsigned, negative signed, huge as float.
            if (number.Text.front() != '-') {
                std::uint64_t value = 0;
                // from_chars fails on overflow, and the number then falls through to the double
                // below: 18446744073709551615 is still a uint64, 18446744073709551616 becomes a
                // double.
                if (std::from_chars(first, last, value).ec == std::errc())
                    return value;
            } else {
                std::int64_t value = 0;
                if (std::from_chars(first, last, value).ec == std::errc())
                    return value;
            }
        }
        const std::optional<double> value = ParseDouble(number.Text);
        if (!value)
            ThrowSyntaxAt(m_Pos - number.Text.size(), "number out of range");
        return *value;
    }
    case JsonKind::String: return ReadString();
    case JsonKind::Array: {
        Json array = Json::array();
        BeginArray();
        while (NextElement())
            array.push_back(ReadTree());
        return array;
    }
    case JsonKind::Object: {
        Json object = Json::object();
        BeginObject();
        std::string_view name;
        while (NextMember(name)) {
            // The copy is needed because `name` may point into m_Scratch, which ReadTree() reuses.
            // A repeated member keeps its first place in the object and takes the last value.
            std::string key(name);
            object[key] = ReadTree();
        }
        return object;
    }
    }
    return nullptr;
}

void JsonReader::Finish()
{
    SkipBlanks();
    if (m_Pos < m_Text.size())
        ThrowSyntax("unexpected text after the JSON value");
}

namespace JsonDetail {

// Gives the plain integer digits of a number, or nullopt when it is not whole. "1.50e1" collects
// "150" with exponent -2 + 1 = -1; dropping the trailing zero leaves "15" with exponent 0. "1.5"
// stays at exponent -1 and gives nullopt.
std::optional<std::string> WholeNumberDigits(std::string_view number)
{
    // The text is a valid JSON number: -?int(.frac)?([eE][+-]?exp)?. Its value is
    // digits x 10^exponent, with the fraction's digits moved into `digits`.
    std::size_t i = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative)
        ++i;
    std::string digits;
    while (i < number.size() && IsDigit(number[i]))
        digits += number[i++];
    std::int64_t exponent = 0;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && IsDigit(number[i])) {
            digits += number[i++];
            --exponent;
        }
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            ++i;
        // Saturated: an exponent this large makes any non-zero value fractional or out of range.
        constexpr std::int64_t c_ExponentLimit = 1'000'000'000;
        std::int64_t written = 0;
        while (i < number.size() && IsDigit(number[i]))
            written = std::min(c_ExponentLimit, written * 10 + (number[i++] - '0'));
        exponent += negativeExponent ? -written : written;
    }

    // Zero in any spelling, such as "-0.0", becomes "0" without a sign. Beyond this check a
    // non-zero digit exists, which stops the trailing-zero loop before the string is empty.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return std::string("0");
    digits.erase(0, firstNonZero);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (exponent < 0)
        return std::nullopt;
    constexpr std::int64_t c_MostDigits = 20;  // the length of the largest uint64
    // Too large for any 64-bit integer: "1e30" becomes 21 nines, which still fail a range check,
    // and a huge exponent never reaches append(). A 20-digit value above the uint64 range passes
    // as written.
    if (static_cast<std::int64_t>(digits.size()) + exponent > c_MostDigits)
        return std::string(negative ? "-" : "") + std::string(c_MostDigits + 1, '9');
    digits.append(static_cast<std::size_t>(exponent), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace JsonDetail

// Leaves the value unread: the position is put back after a number is scanned. A stray character
// or malformed number throws a syntax error instead.
std::string JsonReader::DescribeNext()
{
    switch (Peek()) {
    case JsonKind::Null: return "null";
    case JsonKind::Bool: return m_Text[m_Pos] == 't' ? "bool true" : "bool false";
    case JsonKind::String: return "string";
    case JsonKind::Array: return "array";
    case JsonKind::Object: return "object";
    case JsonKind::Number: {
        const std::size_t saved = m_Pos;
        const std::string_view text = ScanNumber();
        m_Pos = saved;
        const bool isInteger = text.find_first_of(".eE") == std::string_view::npos;
        return (isInteger ? "integer " : "number ") + std::string(text);
    }
    }
    return "value";
}

}  // namespace Platform
