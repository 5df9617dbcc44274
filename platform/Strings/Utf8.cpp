/*
 * Decodes, checks, repairs and writes UTF-8. DecodeUtf8 holds the rules for what is well formed,
 * and IsValidUtf8 and ReplaceInvalidUtf8 step through a text by the size it returns, with
 * shortcuts for common bytes. Since that size is at least 1 even for broken input, their loops
 * always advance.
 */
#include "platform/Strings/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8CodePoint DecodeUtf8(std::string_view text, std::size_t offset) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Read without a bounds check, so the offset must be less than the size of the text.
    const unsigned char lead = bytes[offset];
    if (lead < 0x80)
        return {lead, 1, true};

    // The second byte's range depends on the lead byte: this rules out overlong forms, surrogates
    // and values above U+10FFFF. A broken sequence is replaced as a whole up to the first byte that
    // cannot continue it (the "maximal subpart" rule), so the next lead byte is never swallowed.
    std::size_t length;
    // The usual range of a continuation byte, narrowed below for the four lead bytes that need it.
    unsigned char low = 0x80, high = 0xBF;
    char32_t value;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Continuation bytes with no lead, 0xC0, 0xC1 and everything from 0xF5 up cannot start a
        // sequence, and are replaced one byte at a time.
        return {0xFFFD, 1, false};
    }

    for (std::size_t i = 1; i < length; ++i) {
        // A text that ends inside a sequence yields one replacement for all the bytes that were
        // there.
        if (offset + i >= size)
            return {0xFFFD, i, false};
        const unsigned char byte = bytes[offset + i];
        const bool inRange = i == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
        // The offending byte is not counted in the size. For E6 97 41 the result has size 2, and
        // the 0x41 is then decoded as "A".
        if (!inRange)
            return {0xFFFD, i, false};
        // Each continuation byte adds six bits. E6 97 A5 goes from 0x6 to 0x197 to 0x65E5.
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, length, true};
}

bool IsValidUtf8(std::string_view text) noexcept
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size) {
        // Plain ASCII runs are checked eight bytes at a time.
        if (i + 8 <= size) {
            std::uint64_t chunk;
            // Copied with memcpy because the text may start at any address, and reading it through
            // a 64-bit pointer could be misaligned.
            std::memcpy(&chunk, text.data() + i, 8);
            // A set top bit in any of the eight bytes means the chunk is not pure ASCII. The bytes
            // are then taken singly until a whole chunk passes again.
            if ((chunk & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const auto* p = reinterpret_cast<const unsigned char*>(text.data());
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Three-byte sequences (all CJK text) are checked inline.
        if ((c & 0xF0) == 0xE0 && i + 2 < size && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80 &&
            (c != 0xE0 || p[i + 1] >= 0xA0) && (c != 0xED || p[i + 1] < 0xA0)) {
            // The condition above repeats DecodeUtf8's limits for 0xE0 and 0xED and must stay in
            // step with them. Whatever it does not accept goes to the decoder, which has the final
            // word.
            i += 3;
            continue;
        }
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        if (!decoded.Valid)
            return false;
        i += decoded.Size;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
        // Surrogates have to be caught before the three-byte branch, whose range includes them.
        out += c_ReplacementCharacter;
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += c_ReplacementCharacter;
    }
}

std::string ReplaceInvalidUtf8(std::string_view text)
{
    std::string out;
    // Only a starting size: a single broken byte turns into three, so a badly damaged text can
    // still make the string grow.
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += text[i++];
            continue;
        }
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        if (decoded.Valid)
            out.append(text.data() + i, decoded.Size);
        else
            out += c_ReplacementCharacter;
        i += decoded.Size;
    }
    return out;
}

}  // namespace Platform
