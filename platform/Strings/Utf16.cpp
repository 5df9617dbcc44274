/*
 * Lets callers address UTF-8 text by UTF-16 positions without converting it first. The functions
 * walk the text one code point at a time with DecodeUtf8, adding one or two units for each, so
 * their cost grows with the length of the text. Those that take a position measure the whole text
 * first and throw through ThrowRange before doing any work. ToUtf16 and FromUtf16 do convert, and
 * handle surrogate pairs themselves.
 */
#include "platform/Strings/Utf16.h"

#include <stdexcept>

#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf8.h"

namespace Platform {

namespace {

// Code points from U+10000 up need a surrogate pair in UTF-16. A broken sequence decodes to U+FFFD
// and so counts as one.
int UnitsOf(char32_t codePoint) { return codePoint >= 0x10000 ? 2 : 1; }

[[noreturn]] void ThrowRange(const char* operation, int start, int length, int total)
{
    std::string message = operation;
    message += ": position ";
    AppendInt(message, start);
    // A negative length doubles as the sign that the caller has no length to report, and is then
    // left out of the message.
    if (length >= 0) {
        message += " and length ";
        AppendInt(message, length);
    }
    message += " outside a text of UTF-16 length ";
    AppendInt(message, total);
    throw std::out_of_range(message);
}

// Byte offset of the first code point that starts at or after UTF-16 position `index`.
std::size_t ByteOffsetAtOrAfter(std::string_view text, int index)
{
    std::size_t i = 0;
    int position = 0;
    while (i < text.size() && position < index) {
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        position += UnitsOf(decoded.Value);
        i += decoded.Size;
    }
    return i;
}

}  // namespace

int Utf16Length(std::string_view text) noexcept
{
    int length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // ASCII bytes are counted without a call to the decoder, as each is one byte and one unit.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++length;
            ++i;
            continue;
        }
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        length += UnitsOf(decoded.Value);
        i += decoded.Size;
    }
    return length;
}

std::string Utf16Substring(std::string_view text, int startIndex)
{
    const int total = Utf16Length(text);
    if (startIndex < 0 || startIndex > total)
        ThrowRange("Utf16Substring", startIndex, -1, total);
    return Utf16Substring(text, startIndex, total - startIndex);
}

std::string Utf16Substring(std::string_view text, int startIndex, int length)
{
    const int total = Utf16Length(text);
    // The last test subtracts instead of adding startIndex and length, whose sum could overflow an
    // int. It relies on startIndex having been checked against total just before.
    if (startIndex < 0 || length < 0 || startIndex > total || length > total - startIndex)
        ThrowRange("Utf16Substring", startIndex, length, total);
    const int end = startIndex + length;
    std::string out;
    int position = 0;
    std::size_t i = 0;
    while (i < text.size() && position < end) {
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        const int next = position + UnitsOf(decoded.Value);
        // A code point is copied only when all its units lie in the range. In "a😀b" the emoji
        // covers units 1 and 2, so taking 2 units from position 2 finds only its second half and
        // gives U+FFFD followed by "b".
        if (position >= startIndex && next <= end) {
            if (decoded.Valid)
                out.append(text.data() + i, decoded.Size);
            else
                out += c_ReplacementCharacter;
        } else if (next > startIndex) {
            out += c_ReplacementCharacter;  // half of a surrogate pair
        }
        position = next;
        i += decoded.Size;
    }
    return out;
}

int Utf16IndexOf(std::string_view text, std::string_view value, int startIndex)
{
    if (!IsValidUtf8(text) || !IsValidUtf8(value)) {
        // Compare the texts as the game sees them, broken bytes already replaced.
        const std::string cleanText = ReplaceInvalidUtf8(text);
        const std::string cleanValue = ReplaceInvalidUtf8(value);
        // Positions stay valid across the repair, because a broken sequence and the U+FFFD that
        // replaces it both count as one unit. The repaired texts are valid UTF-8, so this calls
        // itself only once.
        return Utf16IndexOf(cleanText, cleanValue, startIndex);
    }
    const int total = Utf16Length(text);
    if (startIndex < 0 || startIndex > total)
        ThrowRange("Utf16IndexOf", startIndex, -1, total);
    if (value.empty())
        return startIndex;
    // A start inside a surrogate pair moves on to the next code point: in "😀b", position 1 gives
    // byte 4.
    const std::size_t from = ByteOffsetAtOrAfter(text, startIndex);
    // A plain byte search is enough because both texts are valid UTF-8, where a match can only
    // begin at the start of a code point.
    const std::size_t found = text.find(value, from);
    if (found == std::string_view::npos)
        return -1;
    return Utf16Length(text.substr(0, found));
}

std::size_t Utf16IndexToByteOffset(std::string_view text, int index)
{
    const int total = Utf16Length(text);
    if (index < 0 || index > total)
        ThrowRange("Utf16IndexToByteOffset", index, -1, total);
    std::size_t i = 0;
    int position = 0;
    while (i < text.size()) {
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        const int next = position + UnitsOf(decoded.Value);
        // The code point that contains the index is not passed, so in "😀b" index 1 gives byte 0
        // and index 2 gives byte 4. An index equal to the length runs to the end of the text.
        if (next > index)
            break;
        position = next;
        i += decoded.Size;
    }
    return i;
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 needs bytes, so the output does not grow past this.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        if (decoded.Value >= 0x10000) {
            // The 20 bits left after the subtraction are split into two halves of 10. U+1F600
            // leaves 0xF600, which gives 0xD83D and 0xDE00.
            const char32_t v = decoded.Value - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(decoded.Value);
        }
        i += decoded.Size;
    }
    return out;
}

std::string FromUtf16(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Skips the low half, which has just been joined with the high one.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate appends U+FFFD
        }
    }
    return out;
}

}  // namespace Platform
