#pragma once
// UTF-8 checks and repair. Text from outside (files, fonts, paths) may hold broken bytes; the game
// replaces them with U+FFFD instead of failing, one replacement per maximal broken sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

/// One decoded code point and the number of bytes it took.
struct Utf8CodePoint {
    char32_t Value;     ///< the code point, U+FFFD for a broken sequence
    std::size_t Size;   ///< bytes consumed, at least 1
    bool Valid;         ///< false when the bytes were broken and Value is the replacement
};

/// The replacement character U+FFFD as UTF-8.
inline constexpr std::string_view c_ReplacementCharacter = "\xEF\xBF\xBD";

/// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text) noexcept;
/// Decodes the code point starting at byte `offset` (which must be inside `text`).
Utf8CodePoint DecodeUtf8(std::string_view text, std::size_t offset) noexcept;
/// A copy of `text` with every broken sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);
/// Appends `codePoint` as UTF-8; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Platform
