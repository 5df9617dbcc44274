/*
 * Turns a list of sized characters into positioned lines. Both entry points start with the same
 * two steps: Prepare gives every character an item with its glyph, advance and visibility, then
 * BreakLines adds up those advances to cut the lines, measuring each one as it is cut. Measure
 * only reads the resulting size, while LayOut also walks the lines downward from the aligned top
 * and writes the records. The items and lines are members refilled by each call, so one object
 * cannot serve two threads at once.
 */
#include "platform/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Text/LineBreaking.h"

namespace Platform {
namespace {

// A line may be this much wider than its width before it counts as too wide (rounding).
constexpr float c_WidthTolerance = 0.001f;

// These characters get no glyph and no advance. The tab falls in this range too, so Prepare has to
// handle it before asking here.
bool IsControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || c == 0x200B || c == 0xFEFF;
}

// Factor from a font's own metrics to the wanted size: a face sampled at 90 and drawn at 45 gives
// 0.5. Callers pass the font the glyph came from, since a fallback font may have another sampling
// size.
float Scale(const FontAsset* font, float size)
{
    return size / static_cast<float>(font->GetFaceInfo().PointSize);
}

}  // namespace

// Items run parallel to the elements, index for index. Without a font they keep a zero advance and
// no glyph, so the text still splits at line feeds but takes no room.
void TextLayout::Prepare(const std::vector<TextElement>& elements, FontAsset* font)
{
    m_Items.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const TextElement& element = elements[i];
        Item& item = m_Items[i];
        item = {};
        if (!font)
            continue;
        const char32_t c = element.Character;
        if (c == U'\t') {
            // A tab is four spaces wide wherever it stands, not aligned to tab stops, and it stays
            // without a glyph.
            if (ResolvedGlyph space = font->Resolve(U' '))
                item.Advance = 4 * space.Glyph->Metrics.Advance * Scale(space.Font, element.Size);
            continue;
        }
        if (IsControl(c))
            continue;
        item.Glyph = font->ResolveForDisplay(c);
        if (!item.Glyph)
            continue;
        item.Advance = item.Glyph.Glyph->Metrics.Advance * Scale(item.Glyph.Font, element.Size);
        // A glyph without ink or with a failed rendering keeps its advance, so its neighbours stay
        // where they belong.
        item.Visible = item.Glyph.Glyph->HasInk && !item.Glyph.Glyph->RenderFailed && !IsWhiteSpace(c);
    }
}

void TextLayout::MeasureLine(const std::vector<TextElement>& elements, FontAsset* font, Line& line) const
{
    line.ContentEnd = line.Start;
    float x = 0;
    line.Width = 0;
    for (int k = line.Start; k < line.End; ++k) {
        // Every advance counts towards x, but the width is only taken at characters that are not
        // white space. With advances of 10, "ab " is 20 wide and "a b" is 30.
        x += m_Items[k].Advance;
        if (!IsWhiteSpace(elements[k].Character)) {
            line.ContentEnd = k + 1;
            line.Width = x;
        }
    }
    line.Ascender = line.Descender = line.Height = 0;
    if (!font || elements.empty())
        return;
    const FaceInfo& face = font->GetFaceInfo();
    auto include = [&](float size) {
        const float s = size / static_cast<float>(face.PointSize);
        line.Ascender = std::max(line.Ascender, face.Ascender * s);
        line.Descender = std::min(line.Descender, face.Descender * s);
        line.Height = std::max(line.Height, face.LineHeight * s);
    };
    if (line.Start == line.End)  // the empty line after a final line feed takes that feed's size
        include(elements[std::max(line.Start - 1, 0)].Size);
    for (int k = line.Start; k < line.End; ++k)
        include(elements[k].Size);
}

// Lines follow each other without gaps: each starts where the previous one ended, so every
// character belongs to exactly one line.
void TextLayout::BreakLines(const std::vector<TextElement>& elements, FontAsset* font, float width, bool wordWrap)
{
    m_Lines.clear();
    const int n = static_cast<int>(elements.size());
    if (n == 0)
        return;
    const bool wrap = wordWrap && std::isfinite(width);
    int start = 0;
    while (true) {
        float x = 0;
        int lastBreak = -1;  // the line may end before this character
        int end = n;
        bool lineFeed = false;
        for (int k = start; k < n; ++k) {
            const char32_t c = elements[k].Character;
            if (c == U'\n') {
                end = k + 1;
                lineFeed = true;
                break;
            }
            // Tested before the fit check, so that a break right in front of the character that
            // does not fit can still be used.
            if (k > start && CanBreakBetween(elements[k - 1].Character, c))
                lastBreak = k;
            const float advance = m_Items[k].Advance;
            // White space may hang past the edge; the first character that does not fit ends
            // the line at the last place it may end, or right before itself when there is none.
            if (wrap && k > start && !IsWhiteSpace(c) && x + advance > width + c_WidthTolerance) {
                end = lastBreak > start ? lastBreak : k;
                break;
            }
            x += advance;
        }
        Line line;
        line.Start = start;
        line.End = end;
        MeasureLine(elements, font, line);
        m_Lines.push_back(line);
        if (end >= n) {
            // Text ending in a line feed gets one more, empty line: "a\n" gives the ranges 0 to 2
            // and 2 to 2.
            if (lineFeed) {
                Line last;
                last.Start = last.End = n;
                MeasureLine(elements, font, last);
                m_Lines.push_back(last);
            }
            break;
        }
        start = end;
    }
}

float TextLayout::TextHeight(float lineSpacing) const
{
    if (m_Lines.empty())
        return 0;
    float height = 0;
    // The last line adds neither gap nor spacing. Two lines with ascender 80, descender -20,
    // height 110 and spacing 5 take 100 + 10 + 5 + 100 = 215.
    for (size_t i = 0; i + 1 < m_Lines.size(); ++i) {
        const Line& line = m_Lines[i];
        const float gap = std::max(0.0f, line.Height - (line.Ascender - line.Descender));
        height += line.Ascender - line.Descender + gap + lineSpacing;
    }
    return height + m_Lines.back().Ascender - m_Lines.back().Descender;
}

glm::vec2 TextLayout::Measure(const std::vector<TextElement>& elements, FontAsset* font, float width, bool wordWrap,
                              float lineSpacing)
{
    Prepare(elements, font);
    BreakLines(elements, font, width, wordWrap);
    float widest = 0;
    for (const Line& line : m_Lines)
        widest = std::max(widest, line.Width);
    return {widest, TextHeight(lineSpacing)};
}

void TextLayout::LayOut(const std::vector<TextElement>& elements, FontAsset* font, const TextLayoutSettings& settings,
                        TextInfo& info)
{
    Prepare(elements, font);
    BreakLines(elements, font, settings.RectSize.x, settings.WordWrap);
    info.Characters.resize(elements.size());
    info.Lines.resize(m_Lines.size());

    const float height = TextHeight(settings.LineSpacing);
    const float rectTop = settings.RectPosition.y + settings.RectSize.y;
    float top = rectTop;
    // In a rectangle from 0 to 100, a text 40 high starts at 70 and ends at 30. Text taller than
    // the rectangle sticks out equally at both ends.
    if (settings.Vertical == VerticalAlignment::Middle)
        top = settings.RectPosition.y + (settings.RectSize.y + height) * 0.5f;
    else if (settings.Vertical == VerticalAlignment::Bottom)
        top = settings.RectPosition.y + height;

    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const Line& line = m_Lines[i];
        const float baseline = top - line.Ascender;
        float x = settings.RectPosition.x;
        // The width leaves out trailing white space, so hanging spaces do not shift the visible
        // text. A line wider than the rectangle gets a negative offset and starts left of it.
        if (settings.Horizontal == HorizontalAlignment::Center)
            x += (settings.RectSize.x - line.Width) * 0.5f;
        else if (settings.Horizontal == HorizontalAlignment::Right)
            x += settings.RectSize.x - line.Width;

        LineInfo& out = info.Lines[i];
        out = {};
        out.FirstCharacterIndex = line.Start;
        out.LastCharacterIndex = line.End - 1 >= line.Start ? line.End - 1 : -1;
        out.CharacterCount = line.End - line.Start;
        out.Width = line.Width;
        out.Ascender = baseline + line.Ascender;
        out.Baseline = baseline;
        out.Descender = baseline + line.Descender;
        out.LineHeight = line.Height;
        out.ExtentsMin = {x, out.Descender};
        out.ExtentsMax = {x + line.Width, out.Ascender};
        for (int k = line.Start; k < line.End; ++k) {
            const TextElement& element = elements[k];
            const Item& item = m_Items[k];
            CharacterInfo& character = info.Characters[k];
            // The reset also clears sub-mesh and vertex indices left over from an earlier layout
            // in the same info.
            character = {};
            character.Character = element.Character;
            character.SourceIndex = element.SourceIndex;
            character.IsVisible = item.Visible;
            character.LineNumber = static_cast<int>(i);
            character.PointSize = element.Size;
            character.Color = element.Color;
            character.Origin = {x, baseline};
            character.Baseline = baseline;
            character.Font = item.Glyph.Font;
            character.Glyph = item.Glyph.Glyph;
            x += item.Advance;
            character.XAdvance = x;
            if (item.Visible) {
                ++out.VisibleCharacterCount;
                if (out.FirstVisibleCharacterIndex < 0)
                    out.FirstVisibleCharacterIndex = k;
                out.LastVisibleCharacterIndex = k;
            }
        }
        // Must be the same step as in TextHeight, or middle and bottom alignment would miss their
        // place.
        const float gap = std::max(0.0f, line.Height - (line.Ascender - line.Descender));
        top = out.Descender - gap - settings.LineSpacing;
    }
}

}  // namespace Platform
