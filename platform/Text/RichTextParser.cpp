/*
 * Turns a tagged string into a flat list of characters, each with its own size and colour. One
 * loop walks the bytes: at a "<" it offers the text up to the next ">" to the style stacks, and
 * whatever they refuse is decoded as ordinary characters. An accepted tag yields no element and
 * only changes what later characters receive.
 */
#include "platform/Text/RichTextParser.h"

#include <optional>
#include <string>

#include "platform/Strings/Numbers.h"
#include "platform/Strings/Utf8.h"

namespace Platform {
namespace {

std::string_view Unquoted(std::string_view value)
{
    // The length check keeps a lone quote from matching itself as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Color32> ParseHexColor(std::string_view value)
{
    value = Unquoted(value);
    // With 7 or 9 characters the digits after "#" come in whole pairs, so reading i + 1 below
    // stays in bounds.
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < value.size(); i += 2) {
        const int high = HexDigitValue(value[i]);
        const int low = HexDigitValue(value[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[(i - 1) / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> ParseSize(std::string_view value)
{
    std::optional<float> size = ParseFloat(Unquoted(value));
    // Written as !(>= 0) so that NaN is refused along with negative sizes.
    if (!size || !(*size >= 0) || *size > 100000.0f)
        return std::nullopt;
    return size;
}

struct Styles {
    float BaseSize;
    Color32 BaseColor;
    std::vector<float> Sizes;
    std::vector<Color32> Colors;

    float Size() const { return Sizes.empty() ? BaseSize : Sizes.back(); }
    Color32 Color() const { return Colors.empty() ? BaseColor : Colors.back(); }

    // Applies the tag between "<" and ">"; false when it is not one of ours.
    bool Apply(std::string_view tag)
    {
        if (tag == "/size") {
            // A closing tag with nothing open is still consumed, so it does not show.
            if (!Sizes.empty())
                Sizes.pop_back();
            return true;
        }
        if (tag == "/color") {
            if (!Colors.empty())
                Colors.pop_back();
            return true;
        }
        if (tag.starts_with("size=")) {
            std::optional<float> size = ParseSize(tag.substr(5));
            if (!size)
                return false;
            Sizes.push_back(*size);
            return true;
        }
        if (tag.starts_with("color=")) {
            std::optional<Color32> color = ParseHexColor(tag.substr(6));
            if (!color)
                return false;
            // Multiplies by the text's alpha, not the enclosing tag's, so nesting does not
            // compound it; adding 127 rounds to nearest: 128 and 128 give 64.
            color->A = static_cast<uint8_t>((color->A * BaseColor.A + 127) / 255);
            Colors.push_back(*color);
            return true;
        }
        return false;
    }
};

}  // namespace

std::vector<TextElement> ParseRichText(std::string_view text, float size, Color32 color, bool richText)
{
    std::vector<TextElement> elements;
    elements.reserve(text.size());
    Styles styles{size, color, {}, {}};
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // In "a < b <size=5>" the first "<" is refused, and as only that character is then
            // passed, the real tag is still found.
            if (close != std::string_view::npos && styles.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        const Utf8CodePoint decoded = DecodeUtf8(text, i);
        if (decoded.Value != U'\r')
            elements.push_back({decoded.Value, static_cast<int>(i), styles.Size(), styles.Color()});
        i += decoded.Size;
    }
    return elements;
}

}  // namespace Platform
