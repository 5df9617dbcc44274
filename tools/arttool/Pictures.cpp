/*
 * Turns one manifest entry into finished pictures: PaintEntry picks a painter by the entry's kind
 * and returns each canvas with the resource path it belongs to. The painters read optional fields
 * with a default for each missing one and draw from back to front, so the order of calls decides
 * what covers what. Sizes are mainly shares of the canvas, which lets one layout serve many
 * picture sizes. Nothing is kept between calls; figures take their looks from the manifest. Where
 * value() reads a field, Fields has to be a JSON object, even an empty one, because value() throws
 * on a null.
 */
#include "tools/arttool/Painters.h"

#include "tools/arttool/FigurePainter.h"
#include "tools/arttool/Places.h"
#include "tools/arttool/SceneKit.h"
#include "tools/arttool/Colour.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ArtTool {
namespace {

using Json = nlohmann::ordered_json;

// The fallback covers only a missing field. A field that is there but cannot be read is an error,
// so a mistyped colour does not quietly turn into the default one.
Colour ColourOf(const ArtEntry& entry, const char* field, const Colour& fallback)
{
    if (!entry.Fields.contains(field))
        return fallback;
    // The try covers both ways to fail: get<std::string>() throws when the value is not a string,
    // say a number, and ParseColour may reject the text. Either way the caller sees a
    // ManifestError naming the manifest file, the picture and the field, which the inner message
    // alone would not tell.
    try {
        return ParseColour(entry.Fields.at(field).get<std::string>());
    } catch (const std::exception& error) {
        throw ManifestError(entry.Source + ": " + entry.Path + ": " + field + ": " + error.what());
    }
}

// Reads an optional list of strings; a missing field gives an empty list, so callers can loop
// without a check. A bare string counts as a list of one, since the JSON library iterates a single
// value as one element. An element that is not a string makes get throw.
std::vector<std::string> LinesOf(const ArtEntry& entry, const char* field)
{
    std::vector<std::string> lines;
    if (entry.Fields.contains(field))
        for (const Json& line : entry.Fields.at(field))
            lines.push_back(line.get<std::string>());
    return lines;
}

// The outline stays at TextStyle's own default; PaintAvatar and PaintSplash set one on the result
// before drawing.
TextStyle Style(float size, const Colour& fill, Align align = Align::Left)
{
    TextStyle style;
    style.Size = size;
    style.Fill = fill;
    style.Alignment = align;
    return style;
}

// A sheet of composition paper with a title and handwritten lines on its grid, turned a little.
void EssaySheet(Canvas& canvas, TextPainter& text, const ArtEntry& entry)
{
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const float margin = w * 0.06f;
    // Each corner takes a different share of the margin, so the edges slant slightly and the sheet
    // looks turned without any rotation. The squares drawn later stay upright. The shadow is made
    // from these same points, moved right and down, and has to be filled before the sheet.
    std::vector<Point> sheet = {{margin, margin * 1.4f}, {w - margin * 0.6f, margin}, {w - margin, h - margin * 0.8f},
                                {margin * 0.7f, h - margin * 0.5f}};
    std::vector<Point> shadow;
    for (const Point& p : sheet)
        shadow.push_back({p.X + w * 0.015f, p.Y + w * 0.02f});
    canvas.FillPolygon(shadow, Colour{0, 0, 0, 0.3f});
    canvas.FillPolygon(sheet, Paint::Linear({0, 0}, {w, h}, Hex(0xFFFDF5), Hex(0xF1EBDC)));
    const float left = margin * 2, right = w - margin * 2, top = margin * 3.2f;
    const int columns = 16;
    // The square size follows from the width, and the rest of the sheet from the square. On a 1000
    // by 1400 canvas margin is 60, left 120, right 880, so a cell is 47.5 wide, and top is 192.
    const float cell = (right - left) / columns;
    const Colour grid = Hex(0xE7A6A0);
    TextStyle title = Style(cell * 1.1f, Hex(0x2A2A3A), Align::Centre);
    text.Draw(canvas, entry.Fields.value("Title", std::string("范文")), w / 2, top - cell * 1.3f, title);
    const std::vector<std::string> lines = LinesOf(entry, "Lines");
    // Rows are 1.25 cells apart, which leaves a gap of a quarter cell between them. With the
    // numbers above that is (1400 - 120 - 192) / 59.375 = 18.3, cut to 18 whole rows, so no row is
    // drawn half.
    const int rows = static_cast<int>((h - margin * 2 - top) / (cell * 1.25f));
    for (int r = 0; r < rows; ++r) {
        const float y = top + r * cell * 1.25f;
        // The loop runs to columns inclusive, since 16 squares need 17 upright lines.
        for (int c = 0; c <= columns; ++c)
            canvas.FillRect(left + c * cell - 1, y, left + c * cell + 1, y + cell, grid);
        canvas.FillRect(left, y - 1, right, y + 1, grid);
        canvas.FillRect(left, y + cell - 1, right, y + cell + 1, grid);
    }
    // The writing: each character in its own square, as pupils write.
    TextStyle ink = Style(cell * 0.72f, Hex(0x1E2A5A), Align::Centre);
    // The writing position: r is the row and c the column. Starting at column 2 leaves two empty
    // squares, the usual indent of a Chinese paragraph; each entry of "Lines" is one paragraph.
    int r = 0, c = 2;
    for (const std::string& line : lines) {
        // Walks the UTF-8 text one character at a time, taking the length from the lead byte: "语"
        // starts with 0xE8, so three bytes are cut out and drawn in one square. Cutting by single
        // bytes would tear the character apart. If the text ends inside a character, substr
        // returns what is left and offset passes the end, which stops the loop. Text beyond the
        // last row is dropped.
        for (size_t offset = 0; offset < line.size() && r < rows;) {
            size_t size = 1;
            const unsigned char lead = static_cast<unsigned char>(line[offset]);
            if (lead >= 0xF0) size = 4;
            else if (lead >= 0xE0) size = 3;
            else if (lead >= 0xC0) size = 2;
            text.Draw(canvas, line.substr(offset, size), left + (c + 0.5f) * cell, top + r * cell * 1.25f + cell / 2, ink);
            offset += size;
            // A full row continues at column 0 of the next one, without the indent, which belongs
            // to a paragraph's first row only.
            if (++c == columns) {
                c = 0;
                ++r;
            }
        }
        // An empty string in "Lines" draws nothing but still takes a row, so it can be used as a
        // blank line.
        ++r;
        c = 2;
        if (r >= rows)
            break;
    }
    // The teacher's red marks.
    const float markY = top + std::min(rows - 1, r + 1) * cell * 1.25f;
    text.Draw(canvas, entry.Fields.value("Mark", std::string("优")), right - cell * 1.5f, markY, Style(cell * 1.6f, Hex(0xD0342C), Align::Centre));
}

// A printed flyer: a coloured header, a big title, a starry picture and a few lines.
void Flyer(Canvas& canvas, TextPainter& text, const ArtEntry& entry)
{
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const Colour accent = ColourOf(entry, "Colour", Hex(0x2B4C7E));
    canvas.FillRoundRect(w * 0.06f + 14, h * 0.04f + 18, w * 0.94f + 14, h * 0.96f + 18, w * 0.03f, Colour{0, 0, 0, 0.28f});
    canvas.FillRoundRect(w * 0.06f, h * 0.04f, w * 0.94f, h * 0.96f, w * 0.03f, Hex(0xFBF8F0));
    canvas.FillRect(w * 0.06f, h * 0.1f, w * 0.94f, h * 0.3f, accent);
    text.DrawFitted(canvas, entry.Fields.value("Title", std::string("开放日")), w / 2, h * 0.2f, w * 0.8f,
                    Style(w * 0.12f, Colour{1, 1, 1, 1}, Align::Centre));
    // Night sky with a dome under it.
    canvas.FillRect(w * 0.12f, h * 0.34f, w * 0.88f, h * 0.62f, Paint::Linear({0, h * 0.34f}, {0, h * 0.62f}, Hex(0x1A2450), Hex(0x4A5C9A)));
    // Scatters the stars by a fixed rule instead of random numbers, so the same entry gives the
    // same flyer each time. The remainders keep x within 0.14 to 0.86 and y within 0.36 to 0.54,
    // inside the sky rectangle. Star 2, for example, lands at x 0.14 + 0.034 = 0.174 and y 0.36 +
    // 0.022 = 0.382, with size 4 + 2 * 2 = 8.
    for (int i = 0; i < 30; ++i) {
        const float x = w * (0.14f + std::fmod(i * 0.377f, 0.72f)), y = h * (0.36f + std::fmod(i * 0.191f, 0.18f));
        canvas.FillEllipse(x, y, 4 + i % 3 * 2, 4 + i % 3 * 2, Colour{1, 1, 0.9f, 0.9f});
    }
    canvas.FillEllipse(w * 0.5f, h * 0.62f, w * 0.2f, h * 0.1f, Hex(0xD8DEE8));
    canvas.FillRect(w * 0.12f, h * 0.62f, w * 0.88f, h * 0.64f, Hex(0x3A4A6A));
    // The lines step down by a share of the width and nothing limits their number. On an 800 by
    // 1200 flyer they sit at 840, 908, 976, 1044 and 1112, and the paper ends at 1152, so five
    // fit.
    float y = h * 0.7f;
    for (const std::string& line : LinesOf(entry, "Lines")) {
        text.DrawFitted(canvas, line, w / 2, y, w * 0.78f, Style(w * 0.06f, Hex(0x2A2A3A), Align::Centre));
        y += w * 0.085f;
    }
}

// A keepsake card: a photo frame, a picture of the sky at dusk, a line of text beneath.
void Card(Canvas& canvas, TextPainter& text, const ArtEntry& entry)
{
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    canvas.FillRect(w * 0.04f + 12, h * 0.04f + 16, w * 0.96f + 12, h * 0.96f + 16, Colour{0, 0, 0, 0.3f});
    canvas.FillRect(w * 0.04f, h * 0.04f, w * 0.96f, h * 0.96f, Hex(0xFCFAF4));
    // The photo gets a canvas of its own because a place painter fills the whole picture it is
    // given. Painting it at its final size, 0.84 by 0.66 of the card, lets it be copied in without
    // scaling.
    Canvas photo(static_cast<int>(w * 0.84f), static_cast<int>(h * 0.66f));
    const TimeOfDay light = TimeOfDay::Named(entry.Fields.value("Time", std::string("dusk")));
    SceneKit kit(photo, text, light, 7u + entry.Fields.value("Variant", 0));
    // The same "Variant" feeds the kit's last argument and the place painter, so changing it can
    // alter both. The empty board text leaves the place to its own default wording.
    FindPlace(entry.Fields.value("Place", std::string("sky")))(kit, entry.Fields.value("Variant", 0), "");
    canvas.Draw(photo, w * 0.08f, h * 0.08f, 1);
    // Without a "Title" the card is labelled with the last part of its path. When the path has no
    // slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is used.
    const std::string name = entry.Path.substr(entry.Path.rfind('/') + 1);
    text.DrawFitted(canvas, entry.Fields.value("Title", name), w / 2, h * 0.84f, w * 0.8f,
                    Style(h * 0.09f, Hex(0x3A3A48), Align::Centre));
}

}  // namespace

Canvas PaintPicture(const ArtEntry& entry, TextPainter& text)
{
    // The canvas is made once here and the style painters draw into it. An entry without "Style"
    // becomes a card, while a style that is not known is refused and not replaced.
    Canvas canvas(entry.Width, entry.Height);
    const std::string style = entry.Fields.value("Style", std::string("card"));
    if (style == "essay")
        EssaySheet(canvas, text, entry);
    else if (style == "flyer")
        Flyer(canvas, text, entry);
    else if (style == "card")
        Card(canvas, text, entry);
    else
        throw ManifestError(entry.Source + ": " + entry.Path + ": unknown picture style \"" + style + "\"");
    return canvas;
}

Canvas PaintCloseUp(const ArtEntry& entry, const Manifest& manifest, TextPainter& text)
{
    // The place behind, softly lit; the character large, from the waist up, a little off centre.
    ArtEntry place = entry;
    // Works on a copy, so the background is painted with an empty caption while entry keeps its
    // own "Caption" for the line written at the end, over the figure.
    place.Fields["Caption"] = "";
    Canvas canvas = PaintBackground(place, text);
    canvas.Fill(Colour{1.0f, 0.95f, 0.9f, 0.25f});
    const CharacterLook& look = manifest.Look(CharacterOf(entry));
    const std::string expression = entry.Fields.value("Expression", std::string("普通"));
    // Drawn at the size it is shown, so that its edges stay crisp.
    const int figureHeight = static_cast<int>(entry.Height * 2.1f);
    // The figure is made 2.1 times as tall as the picture, and most of its lower half falls below
    // the edge. At 1920 by 1080 it is 2268 tall and 1134 wide, centred at x 1075 and starting at y
    // 65, so about its upper 45 percent shows. That gives the waist-up view without a separate
    // drawing.
    Canvas figure(figureHeight / 2, figureHeight);
    FigureOptions options;
    options.Labels = false;
    PaintFigure(figure, text, look, expression, options);
    canvas.Draw(figure, entry.Width * 0.56f - figure.Width() / 2.0f, entry.Height * 0.06f, 1);
    // The warm glow comes after the figure, so it tints character and place alike and ties the two
    // together.
    canvas.Glow(entry.Width * 0.3f, entry.Height * 0.2f, entry.Width * 0.4f, Colour{1.0f, 0.9f, 0.75f, 1}, 0.12f);
    SceneKit kit(canvas, text, TimeOfDay::Named("day"), 1);
    kit.Caption(entry.Fields.value("Caption", look.DisplayName) + " · " + expression);
    return canvas;
}

Canvas PaintAvatar(const ArtEntry& entry, TextPainter& text)
{
    Canvas canvas(entry.Width, entry.Height);
    const float w = static_cast<float>(entry.Width), h = static_cast<float>(entry.Height);
    const Colour colour = ColourOf(entry, "Colour", Hex(0x6A8CC8));
    // The badge runs from a lighter mix of the colour at the top left to the colour itself at the
    // bottom right.
    canvas.FillRoundRect(0, 0, w, h, w * 0.22f, Paint::Linear({0, 0}, {w, h}, Mix(colour, Colour{1, 1, 1, 1}, 0.35f), colour));
    // A simple bust in a lighter tone behind the initial.
    canvas.FillEllipse(w * 0.5f, h * 1.02f, w * 0.42f, h * 0.36f, Colour{1, 1, 1, 0.25f});
    // The shoulders' centre lies just below the bottom edge, so only their upper curve shows under
    // this head.
    canvas.FillEllipse(w * 0.5f, h * 0.5f, w * 0.2f, h * 0.2f, Colour{1, 1, 1, 0.25f});
    const std::string name = entry.Fields.value("Name", entry.Path.substr(entry.Path.rfind('/') + 1));
    std::string initial = entry.Fields.value("Initial", std::string());
    // An "Initial" from the manifest is used whole, even when it is several characters long.
    // Otherwise the first UTF-8 character of the name is taken, with its length read from the lead
    // byte: "小明" gives the three bytes of "小". An empty name is skipped, as it has no first byte
    // to read.
    if (initial.empty() && !name.empty()) {
        const unsigned char lead = static_cast<unsigned char>(name[0]);
        initial = name.substr(0, lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1);
    }
    TextStyle style = Style(h * 0.5f, Colour{1, 1, 1, 1}, Align::Centre);
    style.Outline = colour.Scaled(0.6f);
    style.OutlineWidth = h * 0.02f;
    text.Draw(canvas, initial, w / 2, h * 0.47f, style);
    return canvas;
}

Canvas PaintQuiz(const ArtEntry& entry, TextPainter& text)
{
    Canvas canvas(entry.Width, entry.Height);
    const float w = static_cast<float>(entry.Width), h = static_cast<float>(entry.Height);
    const Colour accent = ColourOf(entry, "Colour", Hex(0x6022FF));
    canvas.FillRoundRect(0, 0, w, h, h * 0.04f, Hex(0xFFFDF7));
    canvas.FillRoundRect(0, 0, w, h * 0.16f, h * 0.04f, accent);
    // Squares off the lower corners of the header, which the rounded rectangle above would leave
    // curved, so that the bar meets the sheet in a straight line.
    canvas.FillRect(0, h * 0.1f, w, h * 0.16f, accent);
    text.Draw(canvas, entry.Fields.value("Title", std::string("第 1 题")), w * 0.04f, h * 0.08f,
              Style(h * 0.07f, Colour{1, 1, 1, 1}));
    const float size = h * 0.055f;
    // DrawWrapped's result is used as the number of lines the question took, so it has to be drawn
    // before the answers can be placed.
    const int lines = text.DrawWrapped(canvas, entry.Fields.value("Question", std::string()), w * 0.05f, h * 0.25f,
                                       w * 0.9f, size * 1.5f, Style(size, Hex(0x24243A)));
    const std::vector<std::string> options = LinesOf(entry, "Options");
    const char* letters[] = {"A", "B", "C", "D", "E", "F"};
    // The answers fill what the question leaves, in two columns. At h = 1000 a two-line question
    // gives top = 250 + 165 + 33 = 448; four answers need two rows, so each is (950 - 448) / 2 =
    // 251 high. Adding 1 before halving gives an odd last answer a row of its own.
    const float top = h * 0.25f + lines * size * 1.5f + size * 0.6f;
    const float rowHeight = (h * 0.95f - top) / ((options.size() + 1) / 2);
    // The limit of 6 matches the letters array; raising it means adding letters as well.
    for (size_t i = 0; i < options.size() && i < 6; ++i) {
        const float x = w * (i % 2 ? 0.52f : 0.05f), y = top + (i / 2) * rowHeight;
        canvas.FillRoundRect(x, y, x + w * 0.43f, y + rowHeight * 0.8f, rowHeight * 0.2f, Hex(0xF1EDFF));
        canvas.FillEllipse(x + rowHeight * 0.4f, y + rowHeight * 0.4f, rowHeight * 0.28f, rowHeight * 0.28f, accent);
        text.Draw(canvas, letters[i], x + rowHeight * 0.4f, y + rowHeight * 0.4f, Style(rowHeight * 0.34f, Colour{1, 1, 1, 1}, Align::Centre));
        text.DrawFitted(canvas, options[i], x + rowHeight * 0.85f, y + rowHeight * 0.4f, w * 0.43f - rowHeight,
                        Style(size, Hex(0x24243A)));
    }
    return canvas;
}

Canvas PaintSplash(const ArtEntry& entry, TextPainter& text)
{
    Canvas canvas(entry.Width, entry.Height);
    const float w = static_cast<float>(entry.Width), h = static_cast<float>(entry.Height);
    const Colour top = ColourOf(entry, "Colour", Hex(0x6022FF)), bottom = ColourOf(entry, "Colour2", Hex(0xF3A6C8));
    canvas.Fill(Paint::Linear({0, 0}, {w, h}, top, bottom));
    // Nine faint discs spread evenly across, with heights scattered by a fixed rule: disc 2 sits
    // at 0.2 + 0.14 = 0.34 of the height. They go before the title so that they do not veil it.
    for (int i = 0; i < 9; ++i)
        canvas.FillEllipse(w * (0.1f + i * 0.11f), h * (0.2f + std::fmod(i * 0.37f, 0.6f)), h * 0.12f, h * 0.12f,
                           Colour{1, 1, 1, 0.08f});
    TextStyle title = Style(h * 0.14f, Colour{1, 1, 1, 1}, Align::Centre);
    title.Outline = top.Scaled(0.5f);
    title.OutlineWidth = h * 0.006f;
    text.DrawFitted(canvas, entry.Fields.value("Title", std::string("Oskelt")), w / 2, h * 0.45f, w * 0.9f, title);
    text.DrawFitted(canvas, entry.Fields.value("Subtitle", std::string()), w / 2, h * 0.6f, w * 0.9f,
                    Style(h * 0.045f, Colour{1, 1, 1, 0.9f}, Align::Centre));
    return canvas;
}

Canvas PaintRuleMap(const ArtEntry& entry)
{
    Canvas canvas(entry.Width, entry.Height);
    const float w = static_cast<float>(entry.Width), h = static_cast<float>(entry.Height);
    for (int y = 0; y < entry.Height; ++y)
        for (int x = 0; x < entry.Width; ++x) {
            // A diagonal wipe with a gentle ripple so that the edge of a cross-fade looks soft.
            const float t = (x / w * 0.8f + y / h * 0.2f) + 0.04f * std::sin(y / h * 18.0f + x / w * 5.0f);
            // The ripple adds up to 0.04 either way and can push t just outside 0 to 1 near the
            // dark and bright ends, so it is clamped. In the middle of the picture t is 0.5 -
            // 0.035 = 0.465.
            const float v = std::clamp(t, 0.0f, 1.0f);
            canvas.Set(x, y, Colour{v, v, v, 1});
        }
    return canvas;
}

Canvas PaintUi(const ArtEntry& entry, TextPainter& text)
{
    Canvas canvas(entry.Width, entry.Height);
    const float w = static_cast<float>(entry.Width), h = static_cast<float>(entry.Height);
    const Colour colour = ColourOf(entry, "Colour", Hex(0x6022FF));
    // Only panels and the "roundrect" shape use this radius.
    const float radius = entry.Fields.value("Radius", std::min(w, h) * 0.18f);
    if (entry.Kind == "ui_panel") {
        const float border = entry.Fields.value("BorderWidth", 0.0f);
        const Colour fill2 = ColourOf(entry, "Colour2", colour);
        if (border > 0) {
            // The border is a ring (outer outline with the inner one cut out), so that a
            // translucent inside stays translucent.
            const std::vector<std::vector<Point>> ring = {
                RoundRectPoints(0, 0, w, h, radius),
                RoundRectPoints(border, border, w - border, h - border, std::max(0.0f, radius - border))};
            canvas.FillPath(ring, ColourOf(entry, "Border", Colour{1, 1, 1, 1}));
        }
        // Fills exactly the hole left in the ring, with the radius reduced by the border so the
        // two curves run parallel: radius 20 with border 6 leaves 14. A border wider than the
        // radius gives square inner corners instead of a negative radius. With no border this
        // covers the whole canvas, and without "Colour2" the gradient is one flat colour.
        canvas.FillRoundRect(border, border, w - border, h - border, std::max(0.0f, radius - border),
                             Paint::Linear({0, 0}, {0, h}, colour, fill2));
        return canvas;
    }
    const std::string shape = entry.Fields.value("Shape", std::string(entry.Kind == "ui_icon" ? "circle" : "check"));
    const float m = std::min(w, h);
    // "Inset" is a share of the shorter side. Circle, roundrect, ring and diamond keep that
    // distance from the edge; the other shapes have fixed proportions and ignore it.
    const float inset = m * entry.Fields.value("Inset", 0.04f);
    if (shape == "circle")
        canvas.FillEllipse(w / 2, h / 2, w / 2 - inset, h / 2 - inset, colour);
    else if (shape == "roundrect")
        canvas.FillRoundRect(inset, inset, w - inset, h - inset, radius, colour);
    else if (shape == "ring")
        canvas.Arc(w / 2, h / 2, w / 2 - inset - m * 0.05f, h / 2 - inset - m * 0.05f, 0, 360, m * 0.1f, colour);
    else if (shape == "check") {
        const Point points[] = {{w * 0.2f, h * 0.52f}, {w * 0.42f, h * 0.74f}, {w * 0.82f, h * 0.28f}};
        canvas.Polyline(points, m * 0.13f, colour);
    } else if (shape == "cross") {
        canvas.Line({w * 0.25f, h * 0.25f}, {w * 0.75f, h * 0.75f}, m * 0.12f, colour);
        canvas.Line({w * 0.75f, h * 0.25f}, {w * 0.25f, h * 0.75f}, m * 0.12f, colour);
    } else if (shape == "triangle") {
        const Point points[] = {{w * 0.18f, h * 0.25f}, {w * 0.82f, h * 0.25f}, {w * 0.5f, h * 0.8f}};
        canvas.FillPolygon(points, colour);
    } else if (shape == "arrow") {
        const Point points[] = {{w * 0.25f, h * 0.15f}, {w * 0.8f, h * 0.5f}, {w * 0.25f, h * 0.85f}, {w * 0.38f, h * 0.5f}};
        canvas.FillPolygon(points, colour);
    } else if (shape == "diamond") {
        const Point points[] = {{w * 0.5f, inset}, {w - inset, h * 0.5f}, {w * 0.5f, h - inset}, {inset, h * 0.5f}};
        canvas.FillPolygon(points, colour);
    } else if (shape != "none") {
        // "none" passes the test above and draws no shape, which leaves the glyph alone on the
        // empty canvas; any other unknown name ends here.
        throw ManifestError(entry.Source + ": " + entry.Path + ": unknown shape \"" + shape + "\"");
    }
    // Drawn last so that it lies on top of the shape. Its size follows the shorter side, and
    // DrawFitted is given 0.8 of the width as its limit.
    const std::string glyph = entry.Fields.value("Glyph", std::string());
    if (!glyph.empty())
        text.DrawFitted(canvas, glyph, w / 2, h / 2, w * 0.8f,
                        Style(m * entry.Fields.value("GlyphScale", 0.55f), ColourOf(entry, "GlyphColour", Colour{1, 1, 1, 1}),
                              Align::Centre));
    return canvas;
}

std::vector<std::pair<std::string, Canvas>> PaintEntry(const ArtEntry& entry, const Manifest& manifest, TextPainter& text)
{
    std::vector<std::pair<std::string, Canvas>> pictures;
    if (entry.Kind == "background") {
        pictures.emplace_back(entry.Path, PaintBackground(entry, text));
        // The companion is made unless the entry sets "Blend" to false. It comes second, after the
        // background it belongs to.
        if (entry.Fields.value("Blend", true))
            pictures.emplace_back(entry.Path + "_Blend", PaintBlend(entry));
    } else if (entry.Kind == "pose") {
        Canvas canvas(entry.Width, entry.Height);
        // A pose is named by its file: "Character/小雨/微笑" shows the expression "微笑" unless the
        // entry gives one. A close-up falls back to "普通" instead.
        const std::string expression =
            entry.Fields.value("Expression", entry.Path.substr(entry.Path.rfind('/') + 1));
        PaintFigure(canvas, text, manifest.Look(CharacterOf(entry)), expression);
        pictures.emplace_back(entry.Path, std::move(canvas));
    } else if (entry.Kind == "cg") {
        pictures.emplace_back(entry.Path, PaintCloseUp(entry, manifest, text));
    } else if (entry.Kind == "image") {
        pictures.emplace_back(entry.Path, PaintPicture(entry, text));
    } else if (entry.Kind == "avatar") {
        pictures.emplace_back(entry.Path, PaintAvatar(entry, text));
    } else if (entry.Kind == "quiz") {
        pictures.emplace_back(entry.Path, PaintQuiz(entry, text));
    } else if (entry.Kind == "splash") {
        pictures.emplace_back(entry.Path, PaintSplash(entry, text));
    } else if (entry.Kind == "rulemap") {
        pictures.emplace_back(entry.Path, PaintRuleMap(entry));
    } else {
        // Any kind not named above lands here, not just the three ui ones, so a new kind needs its
        // own branch or it is drawn as an interface picture.
        pictures.emplace_back(entry.Path, PaintUi(entry, text));
    }
    return pictures;
}

}  // namespace ArtTool
