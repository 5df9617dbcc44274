#pragma once
// Lengths and positions in UTF-16 code units over UTF-8 text: the game counts characters the way
// its scripts and records were authored (a CJK character is 1, an emoji outside the basic plane is
// 2). Broken UTF-8 bytes count as one U+FFFD each. Cutting a surrogate pair in half leaves U+FFFD
// for the half that was kept.

#include <string>
#include <string_view>

namespace Platform {

/// Number of UTF-16 code units in `text`.
int Utf16Length(std::string_view text) noexcept;
/// The text from UTF-16 position `startIndex` to the end; throws std::out_of_range outside 0..length.
std::string Utf16Substring(std::string_view text, int startIndex);
/// `length` UTF-16 units from `startIndex`; throws std::out_of_range when the range leaves the text.
std::string Utf16Substring(std::string_view text, int startIndex, int length);
/// UTF-16 position of the first ordinal occurrence of `value` at or after `startIndex`, or -1;
/// an empty `value` is found at `startIndex`. Throws std::out_of_range outside 0..length.
int Utf16IndexOf(std::string_view text, std::string_view value, int startIndex = 0);
/// The byte offset in `text` where UTF-16 position `index` starts (inside a surrogate pair: the
/// start of that code point); throws std::out_of_range outside 0..length.
std::size_t Utf16IndexToByteOffset(std::string_view text, int index);
/// `text` converted to UTF-16 (broken bytes become U+FFFD).
std::u16string ToUtf16(std::string_view text);
/// `text` converted to UTF-8 (lone surrogates become U+FFFD).
std::string FromUtf16(std::u16string_view text);

}  // namespace Platform
