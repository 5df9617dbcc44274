#pragma once
// The tags texts may carry, turned into characters with their own size and colour:
//   <size=N> … </size>                   font size N (canvas units; decimals allowed)
//   <color=#RRGGBB> / <color=#RRGGBBAA> … </color>   colour (hex digits; quotes allowed round the value)
// Tags nest; a closing tag returns to the value before its opening tag (to the text's own
// value when none is open). Anything else in angle brackets, and a tag with a bad value, is
// ordinary text. A colour tag sets red, green and blue; its alpha multiplies the text's alpha.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Render/RenderTypes.h"

namespace Platform {

/// One character of a text after its tags are read.
struct TextElement {
    char32_t Character = 0;
    int SourceIndex = 0;  // byte offset of the character in the text
    float Size = 0;
    Color32 Color;
};

/// The characters of UTF-8 `text` (broken bytes read as U+FFFD, "\r" dropped) with sizes and
/// colours from its tags; with `richText` false every "<" is ordinary text.
std::vector<TextElement> ParseRichText(std::string_view text, float size, Color32 color, bool richText = true);

}  // namespace Platform
