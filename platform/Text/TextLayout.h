#pragma once
// The layout engine behind RichText: glyphs for the characters (through the font's fallback
// chain), lines broken by the rules of LineBreaking.h, and positions in a rectangle.
//
// Line metrics come from the text's own font at each character's size, so lines keep an even
// rhythm when some characters are drawn from a fallback font. A line reaches from the largest
// ascender to the lowest descender of its characters; below it lies its line gap (line height
// minus ascender and descender), then LineSpacing, then the next line, so lines of one size sit
// a line height apart. A text's height runs from its first line's top to its last line's bottom.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/Text/FontAsset.h"
#include "platform/Text/RichTextParser.h"
#include "platform/Text/TextInfo.h"

namespace Platform {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// Where and how a text is laid out.
struct TextLayoutSettings {
    glm::vec2 RectPosition{0};  // the rectangle's lower-left corner
    glm::vec2 RectSize{0};
    bool WordWrap = true;       // lines break at the rectangle's width (else only at line feeds)
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    float LineSpacing = 0;      // added between lines, in canvas units
};

class TextLayout {
public:
    /// The width and height `elements` take when broken at `width` (no limit: infinity); the
    /// width is that of the widest line. Nothing is rendered into atlases.
    glm::vec2 Measure(const std::vector<TextElement>& elements, FontAsset* font, float width, bool wordWrap,
                      float lineSpacing);
    /// Lays `elements` out in the settings' rectangle: fills the characters and lines of `info`
    /// (its sub-meshes are left alone).
    void LayOut(const std::vector<TextElement>& elements, FontAsset* font, const TextLayoutSettings& settings,
                TextInfo& info);

private:
    struct Item {
        ResolvedGlyph Glyph;
        float Advance = 0;
        bool Visible = false;
    };
    struct Line {
        int Start = 0;
        int End = 0;         // one past its last character (its line feed included)
        int ContentEnd = 0;  // one past its last character that is not white space
        float Width = 0;
        float Ascender = 0;  // above the baseline
        float Descender = 0; // below it (negative)
        float Height = 0;    // line height at its size
    };

    void Prepare(const std::vector<TextElement>& elements, FontAsset* font);
    void BreakLines(const std::vector<TextElement>& elements, FontAsset* font, float width, bool wordWrap);
    void MeasureLine(const std::vector<TextElement>& elements, FontAsset* font, Line& line) const;
    float TextHeight(float lineSpacing) const;

    std::vector<Item> m_Items;
    std::vector<Line> m_Lines;
};

}  // namespace Platform
