/*
 * Lays out UTF-8 text with a FreeType face and blends the glyph bitmaps into a canvas. Measuring
 * and drawing walk the code points alike, adding up advances without kerning, so the widths used
 * for aligning, fitting and wrapping match what is drawn. The face is shared state: each walk sets
 * its pixel size first, and the glyph slot holds only the last character loaded.
 */
#include "tools/arttool/TextPainter.h"

#include "platform/Strings/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ArtTool {

TextPainter::TextPainter(const std::string& fontPath, int faceIndex)
{
    if (FT_Init_FreeType(&m_Library) != 0)
        throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(m_Library, fontPath.c_str(), faceIndex, &m_Face) != 0) {
        // The destructor does not run when a constructor throws, so the library must be released
        // here.
        FT_Done_FreeType(m_Library);
        throw std::runtime_error("cannot open the font " + fontPath);
    }
}

TextPainter::~TextPainter()
{
    // The face goes first, because closing the library destroys any faces it still holds.
    FT_Done_Face(m_Face);
    FT_Done_FreeType(m_Library);
}

float TextPainter::Measure(std::string_view text, float size)
{
    FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(std::lround(size)));
    float width = 0;
    for (size_t offset = 0; offset < text.size();) {
        const Platform::Utf8CodePoint code = Platform::DecodeUtf8(text, offset);
        offset += code.Size;
        // Advances are in 1/64 pixel, so 1664 means 26 pixels. A character that fails to load adds
        // no width, just as DrawGlyphs skips it.
        if (FT_Load_Char(m_Face, code.Value, FT_LOAD_DEFAULT) == 0)
            width += m_Face->glyph->advance.x / 64.0f;
    }
    return width;
}

void TextPainter::DrawGlyphs(Canvas& canvas, std::string_view text, float left, float baseline, float size,
                             const Colour& colour, float offsetX, float offsetY)
{
    FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(std::lround(size)));
    float penX = left + offsetX;
    const int baseY = static_cast<int>(std::lround(baseline + offsetY));
    for (size_t offset = 0; offset < text.size();) {
        const Platform::Utf8CodePoint code = Platform::DecodeUtf8(text, offset);
        offset += code.Size;
        if (FT_Load_Char(m_Face, code.Value, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot glyph = m_Face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        // Only the bitmap's position is rounded; penX keeps its fraction so rounding errors do not
        // add up along the line.
        const int originX = static_cast<int>(std::lround(penX)) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while rows run down: baseline 100 and top 36
        // start at row 64.
        const int originY = baseY - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const uint8_t value = bitmap.buffer[row * bitmap.pitch + column];
                if (value)
                    canvas.Blend(originX + static_cast<int>(column), originY + static_cast<int>(row), colour, value / 255.0f);
            }
        penX += glyph->advance.x / 64.0f;
    }
}

void TextPainter::Draw(Canvas& canvas, std::string_view text, float x, float centreY, const TextStyle& style)
{
    const float width = Measure(text, style.Size);
    float left = x;
    if (style.Alignment == Align::Centre)
        left = x - width / 2;
    else if (style.Alignment == Align::Right)
        left = x - width;
    // The font's ideographs sit between its ascender and descender; centring that band centres them.
    const float ascender = m_Face->size->metrics.ascender / 64.0f;
    const float descender = m_Face->size->metrics.descender / 64.0f;
    // Relies on Measure having set the face's size. The descender is negative: 42 and -10 put the
    // baseline 16 below centreY, with 26 pixels of the band on either side.
    const float baseline = centreY + (ascender + descender) / 2;
    if (style.Outline.A > 0 && style.OutlineWidth > 0) {
        constexpr int directions = 16;
        // The outline is 16 shifted copies in a ring; the fill must come last to cover their
        // middles.
        for (int i = 0; i < directions; ++i) {
            const float t = 2 * std::numbers::pi_v<float> * i / directions;
            DrawGlyphs(canvas, text, left, baseline, style.Size, style.Outline, std::cos(t) * style.OutlineWidth,
                       std::sin(t) * style.OutlineWidth);
        }
    }
    DrawGlyphs(canvas, text, left, baseline, style.Size, style.Fill, 0, 0);
}

void TextPainter::DrawFitted(Canvas& canvas, std::string_view text, float x, float centreY, float maxWidth,
                             TextStyle style)
{
    const float width = Measure(text, style.Size);
    // Text 400 wide at size 48 with 300 allowed drops to 36. The floor of 8 pixels means very long
    // text can still overrun.
    if (width > maxWidth && width > 0)
        style.Size = std::max(8.0f, std::floor(style.Size * maxWidth / width));
    Draw(canvas, text, x, centreY, style);
}

int TextPainter::DrawWrapped(Canvas& canvas, std::string_view text, float x, float firstCentreY, float maxWidth,
                             float lineHeight, const TextStyle& style)
{
    int lines = 0;
    std::string line;
    auto flush = [&] {
        Draw(canvas, line, x, firstCentreY + lines * lineHeight, style);
        ++lines;
        line.clear();
    };
    for (size_t offset = 0; offset < text.size();) {
        const Platform::Utf8CodePoint code = Platform::DecodeUtf8(text, offset);
        const std::string_view character = text.substr(offset, code.Size);
        offset += code.Size;
        // A newline ends the line even when it is empty, so "a\n\nb" counts 3 lines, while a
        // trailing newline adds none.
        if (character == "\n") {
            flush();
            continue;
        }
        // The check for an empty line lets a character wider than maxWidth stand alone instead of
        // flushing a blank line before it.
        if (!line.empty() && Measure(line + std::string(character), style.Size) > maxWidth)
            flush();
        line += character;
    }
    if (!line.empty())
        flush();
    return lines;
}

}  // namespace ArtTool
