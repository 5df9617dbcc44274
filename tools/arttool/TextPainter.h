#pragma once
// Text in the built-in CJK font, drawn with FreeType's anti-aliased rasteriser straight into a
// canvas. One painter per thread: a FreeType library and face are not shared between threads.

#include "tools/arttool/Canvas.h"

#include <string>
#include <string_view>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace ArtTool {

enum class Align { Left, Centre, Right };

struct TextStyle {
    float Size = 48;             ///< pixels per em
    Colour Fill{1, 1, 1, 1};
    Colour Outline{0, 0, 0, 0};  ///< drawn around the glyphs when its alpha is above 0
    float OutlineWidth = 0;
    Align Alignment = Align::Left;
};

class TextPainter {
public:
    /// Opens the font file (face `faceIndex`); throws std::runtime_error when FreeType cannot.
    TextPainter(const std::string& fontPath, int faceIndex);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// The advance width of `text` in pixels at `size`.
    float Measure(std::string_view text, float size);
    /// Draws one line of `text` whose em box's vertical centre is at `centreY`; `x` is its left
    /// edge, centre or right edge as the style aligns it.
    void Draw(Canvas& canvas, std::string_view text, float x, float centreY, const TextStyle& style);
    /// The largest size up to `style.Size` at which `text` fits in `maxWidth`, then draws it.
    void DrawFitted(Canvas& canvas, std::string_view text, float x, float centreY, float maxWidth, TextStyle style);

    /// Draws `text` broken into lines no wider than `maxWidth` (between any two characters, as
    /// Chinese is), the first line's centre at `firstCentreY`; returns the number of lines.
    int DrawWrapped(Canvas& canvas, std::string_view text, float x, float firstCentreY, float maxWidth,
                    float lineHeight, const TextStyle& style);

private:
    void DrawGlyphs(Canvas& canvas, std::string_view text, float left, float baseline, float size,
                    const Colour& colour, float offsetX, float offsetY);

    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
};

}  // namespace ArtTool
