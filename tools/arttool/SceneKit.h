#pragma once
// Drawing helpers shared by the place painters: coordinates as shares of the picture (u across,
// v down, both 0..1), surfaces lit by the time of day, skies, windows, rooms in one-point
// perspective, lamps and signs.

#include "tools/arttool/Canvas.h"
#include "tools/arttool/TextPainter.h"
#include "tools/arttool/TimeOfDay.h"

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string_view>

namespace ArtTool {

/// 0xRRGGBB as an opaque colour.
constexpr Colour Hex(uint32_t rgb, float alpha = 1)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

/// A room seen straight on: the back wall's rectangle, the rest running out to the picture's edges.
struct Room {
    float Left, Top, Right, Bottom;  ///< the back wall, as shares of the picture
};

/// Where a caption stands and how tall its text is, as fractions of the picture.
struct CaptionPlace {
    float X = 0.018f;
    float Y = 0.03f;
    float Size = 0.036f;
};

class SceneKit {
public:
    SceneKit(Canvas& canvas, TextPainter& text, const TimeOfDay& light, unsigned seed);

    Canvas& Target() { return m_Canvas; }
    TextPainter& Text() { return m_Text; }
    const TimeOfDay& Light() const { return m_Light; }
    float W() const { return static_cast<float>(m_Canvas.Width()); }
    float H() const { return static_cast<float>(m_Canvas.Height()); }
    Point P(float u, float v) const { return {u * W(), v * H()}; }
    /// A random number in [low, high), the same sequence for the same picture every build.
    float Random(float low, float high);

    /// A surface colour under this light.
    Colour Lit(uint32_t rgb) const { return m_Light.Lit(Hex(rgb)); }
    Colour Lit(const Colour& colour) const { return m_Light.Lit(colour); }

    void Poly(std::initializer_list<Point> uv, const Paint& paint);
    void Rect(float u0, float v0, float u1, float v1, const Paint& paint);
    void RoundRect(float u0, float v0, float u1, float v1, float radiusPixels, const Paint& paint);
    void Ellipse(float u, float v, float radiusU, float radiusV, const Paint& paint);
    void Line(float u0, float v0, float u1, float v1, float widthPixels, const Paint& paint);
    /// A vertical gradient over the rectangle, `top` colour above to `bottom` below.
    void Gradient(float u0, float v0, float u1, float v1, const Colour& top, const Colour& bottom);

    /// The sky of this time over the rectangle: gradient, sun or moon, clouds or stars.
    void Sky(float u0, float v0, float u1, float v1, float sunU = 0.75f, float sunV = 0.3f);
    /// A window showing the sky, with a frame and `columns` × `rows` panes.
    void Window(float u0, float v0, float u1, float v1, int columns, int rows, uint32_t frame = 0xE8E4DA);
    /// Soft light of a lamp at (u, v) when lamps are lit (or always when `force`).
    void Lamp(float u, float v, float radiusU, float strength = 0.55f, bool force = false);
    /// A sign: a rounded panel with centred text.
    void Sign(float u0, float v0, float u1, float v1, std::string_view text, uint32_t panel, uint32_t ink,
              float textShare = 0.6f);
    /// Text centred at (u, v), `size` pixels, in `ink` (lit like a surface when `lit`).
    void Label(std::string_view text, float u, float v, float size, const Colour& ink, Align align = Align::Centre);

    /// The room's walls, floor and ceiling in their colours (lit).
    void RoomShell(const Room& room, uint32_t back, uint32_t side, uint32_t floor, uint32_t ceiling);
    /// A point on the left (side -1) or right (side 1) wall: `depth` 0 at the picture's edge to 1 at
    /// the back wall, `height` 0 at the ceiling line to 1 at the floor line.
    Point WallPoint(const Room& room, int side, float depth, float height) const;
    /// A point on the floor: `depth` 0 at the picture's bottom to 1 at the back wall, `across` 0..1 left to right.
    Point FloorPoint(const Room& room, float depth, float across) const;
    /// `count` - 1 lines running from the back wall to the front (floor boards, paving joints).
    void FloorLines(const Room& room, int count, const Colour& colour);
    /// A quad on a side wall between two depths and two heights, filled with `paint`.
    void WallQuad(const Room& room, int side, float d0, float d1, float h0, float h1, const Paint& paint);
    /// A window on a side wall, showing the sky.
    void WallWindow(const Room& room, int side, float d0, float d1, float h0, float h1);

    /// The caption (the place and its time, or who is shown) at `place`, by default the top-left corner.
    void Caption(std::string_view text, CaptionPlace place = {});

private:
    Canvas& m_Canvas;
    TextPainter& m_Text;
    TimeOfDay m_Light;
    std::mt19937 m_Random;
};

}  // namespace ArtTool
