/*
 * Turns scene parts given as shares of the picture into pixel shapes on a canvas, tinted by
 * m_Light. Positions are scaled by the canvas size on the way, but a Paint is passed on unchanged,
 * so gradient ends must already be in pixels. Later shapes cover earlier ones, so the drawing
 * order inside a method matters. Wall and floor positions rest on one mapping from depth to
 * picture, which keeps room surfaces and their fittings lined up.
 */
#include "tools/arttool/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ArtTool {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// The canvas and text painter are held by reference and must outlive this object; the light is
// copied.
SceneKit::SceneKit(Canvas& canvas, TextPainter& text, const TimeOfDay& light, unsigned seed)
    : m_Canvas(canvas), m_Text(text), m_Light(light), m_Random(seed)
{
}

// Each call advances m_Random, so adding or removing one changes everything random drawn after it.
// `low` must not exceed `high`.
float SceneKit::Random(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(m_Random);
}

void SceneKit::Poly(std::initializer_list<Point> uv, const Paint& paint)
{
    std::vector<Point> points;
    for (const Point& p : uv)
        points.push_back(P(p.X, p.Y));
    m_Canvas.FillPolygon(points, paint);
}

void SceneKit::Rect(float u0, float v0, float u1, float v1, const Paint& paint)
{
    m_Canvas.FillRect(u0 * W(), v0 * H(), u1 * W(), v1 * H(), paint);
}

void SceneKit::RoundRect(float u0, float v0, float u1, float v1, float radiusPixels, const Paint& paint)
{
    m_Canvas.FillRoundRect(u0 * W(), v0 * H(), u1 * W(), v1 * H(), radiusPixels, paint);
}

// The radii scale by different sides: 0.1 and 0.1 on a 1600 by 900 canvas give 160 by 90 pixels,
// not a circle.
void SceneKit::Ellipse(float u, float v, float radiusU, float radiusV, const Paint& paint)
{
    m_Canvas.FillEllipse(u * W(), v * H(), radiusU * W(), radiusV * H(), paint);
}

void SceneKit::Line(float u0, float v0, float u1, float v1, float widthPixels, const Paint& paint)
{
    m_Canvas.Line(P(u0, v0), P(u1, v1), widthPixels, paint);
}

void SceneKit::Gradient(float u0, float v0, float u1, float v1, const Colour& top, const Colour& bottom)
{
    Rect(u0, v0, u1, v1, Paint::Linear(P(u0, v0), P(u0, v1), top, bottom));
}

void SceneKit::Sky(float u0, float v0, float u1, float v1, float sunU, float sunV)
{
    Gradient(u0, v0, u1, v1, m_Light.SkyTop, m_Light.SkyBottom);
    const float width = (u1 - u0) * W();
    const float height = (v1 - v0) * H();
    // sunU and sunV are shares of this rectangle, not of the picture: u0 = 0.2, u1 = 0.6 and sunU
    // = 0.75 put the sun at u = 0.5.
    const Point sun = {(u0 + (u1 - u0) * sunU) * W(), (v0 + (v1 - v0) * sunV) * H()};
    const float radius = std::min(width, height) * 0.08f + 6;
    if (m_Light.Stars) {
        for (int i = 0; i < 60; ++i) {
            const float x = Lerp(u0, u1, Random(0, 1)) * W();
            const float y = Lerp(v0, v1, Random(0, 0.7f)) * H();
            m_Canvas.FillEllipse(x, y, Random(1, 2.6f), Random(1, 2.6f), Colour{1, 1, 0.95f, Random(0.4f, 0.9f)});
        }
    }
    if (m_Light.Sun.A > 0) {
        if (m_Light.IsNight()) {
            // A crescent moon: a disc with a sky-coloured disc over one side.
            m_Canvas.Glow(sun.X, sun.Y, radius * 3, Colour{0.5f, 0.55f, 0.8f, 1}, 0.25f);
            m_Canvas.FillEllipse(sun.X, sun.Y, radius * 0.7f, radius * 0.7f, m_Light.Sun);
            // With radius 100 the moon's radius is 70 and this cover's is 60, moved 30 right and
            // 20 up, which leaves a crescent at the lower left.
            m_Canvas.FillEllipse(sun.X + radius * 0.3f, sun.Y - radius * 0.2f, radius * 0.6f, radius * 0.6f,
                                 Mix(m_Light.SkyTop, m_Light.SkyBottom, 0.25f));
        } else {
            m_Canvas.Glow(sun.X, sun.Y, radius * 5, m_Light.Sun, 0.6f);
            m_Canvas.FillEllipse(sun.X, sun.Y, radius, radius, Mix(m_Light.Sun, Colour{1, 1, 1, 1}, 0.4f));
        }
    }
    if (!m_Light.IsNight()) {
        // Clouds: clusters of soft ellipses, lit from the sun's side.
        const Colour cloud = Mix(Colour{1, 1, 1, 0.85f}, m_Light.SkyBottom.WithAlpha(0.85f), 0.35f);
        for (int c = 0; c < 4; ++c) {
            const float cx = Lerp(u0, u1, Random(0.05f, 0.95f)) * W();
            const float cy = Lerp(v0, v1, Random(0.12f, 0.55f)) * H();
            const float size = std::min(width, height) * Random(0.05f, 0.09f);
            // Five puffs stand 0.8 of `size` apart, from -1.6 to 1.6 about cx. Each reaches at
            // least 0.9 of `size` sideways, so neighbours merge into one cloud.
            for (int k = 0; k < 5; ++k)
                m_Canvas.FillEllipse(cx + (k - 2) * size * 0.8f, cy - std::sin(k * 1.1f) * size * 0.3f,
                                     size * Random(0.9f, 1.3f), size * Random(0.45f, 0.65f), cloud);
        }
    }
}

void SceneKit::Window(float u0, float v0, float u1, float v1, int columns, int rows, uint32_t frame)
{
    const Colour frameColour = Lit(frame);
    Rect(u0, v0, u1, v1, frameColour);
    const float border = 0.008f;
    // Rescaled so the border is equally thick both ways: at 1600 by 900 it is 12.8 pixels across
    // and down.
    const float bu = border, bv = border * W() / H();
    Sky(u0 + bu, v0 + bv, u1 - bu, v1 - bv, 0.7f, 0.35f);
    // Glass sheen.
    Poly({{u0 + bu, v0 + bv}, {Lerp(u0, u1, 0.35f), v0 + bv}, {u0 + bu, Lerp(v0, v1, 0.55f)}}, Colour{1, 1, 1, 0.12f});
    // Bars come after the sky and sheen so they stay on top; a count of 1 or less draws none.
    for (int c = 1; c < columns; ++c) {
        const float u = Lerp(u0, u1, static_cast<float>(c) / columns);
        Rect(u - bu / 2, v0, u + bu / 2, v1, frameColour);
    }
    for (int r = 1; r < rows; ++r) {
        const float v = Lerp(v0, v1, static_cast<float>(r) / rows);
        Rect(u0, v - bv / 2, u1, v + bv / 2, frameColour);
    }
}

void SceneKit::Lamp(float u, float v, float radiusU, float strength, bool force)
{
    if (m_Light.Lamp.A <= 0 && !force)
        return;
    const Colour lamp = m_Light.Lamp.A > 0 ? m_Light.Lamp : Colour{1.0f, 0.9f, 0.7f, 1};
    // A forced lamp shines at full `strength`; otherwise the light's alpha scales it, so 0.55 at
    // alpha 0.5 gives 0.275.
    m_Canvas.Glow(u * W(), v * H(), radiusU * W(), lamp, strength * (force ? 1 : m_Light.Lamp.A));
}

void SceneKit::Sign(float u0, float v0, float u1, float v1, std::string_view text, uint32_t panel, uint32_t ink,
                    float textShare)
{
    const float height = (v1 - v0) * H();
    RoundRect(u0, v0, u1, v1, height * 0.15f, Lit(panel));
    TextStyle style;
    style.Size = height * textShare;
    style.Fill = Lit(ink);
    style.Alignment = Align::Centre;
    // On a 300 by 100 pixel sign with textShare 0.6, the text starts at 60 pixels and shrinks if
    // it is wider than 270.
    m_Text.DrawFitted(m_Canvas, text, (u0 + u1) / 2 * W(), (v0 + v1) / 2 * H(), (u1 - u0) * W() * 0.9f, style);
}

// `ink` is used as given; a caller who wants it shaded by the time of day passes it through Lit
// first.
void SceneKit::Label(std::string_view text, float u, float v, float size, const Colour& ink, Align align)
{
    TextStyle style;
    style.Size = size;
    style.Fill = ink;
    style.Alignment = align;
    m_Text.Draw(m_Canvas, text, u * W(), v * H(), style);
}

// Four trapezoids join the picture's corners to the back wall's, so neighbours share their
// slanting edges. Floor and side walls darken towards the back, the ceiling towards the viewer.
void SceneKit::RoomShell(const Room& r, uint32_t back, uint32_t side, uint32_t floor, uint32_t ceiling)
{
    Poly({{0, 0}, {1, 0}, {r.Right, r.Top}, {r.Left, r.Top}},
         Paint::Linear(P(0, 0), P(0, r.Top), Lit(Hex(ceiling).Scaled(0.85f)), Lit(ceiling)));
    Poly({{0, 1}, {r.Left, r.Bottom}, {r.Right, r.Bottom}, {1, 1}},
         Paint::Linear(P(0, r.Bottom), P(0, 1), Lit(Hex(floor).Scaled(0.82f)), Lit(floor)));
    Poly({{0, 0}, {r.Left, r.Top}, {r.Left, r.Bottom}, {0, 1}},
         Paint::Linear(P(0, 0), P(r.Left, 0), Lit(Hex(side).Scaled(0.9f)), Lit(Hex(side).Scaled(0.8f))));
    Poly({{1, 0}, {r.Right, r.Top}, {r.Right, r.Bottom}, {1, 1}},
         Paint::Linear(P(1, 0), P(r.Right, 0), Lit(Hex(side).Scaled(0.95f)), Lit(Hex(side).Scaled(0.82f))));
    Rect(r.Left, r.Top, r.Right, r.Bottom, Lit(back));
}

// A negative `side` means the left wall, any other value the right. One s drives u, top and
// bottom, so heights 0 and 1 land on the seams RoomShell draws.
Point SceneKit::WallPoint(const Room& r, int side, float depth, float height) const
{
    const float edgeU = side < 0 ? 0.0f : 1.0f;
    const float backU = side < 0 ? r.Left : r.Right;
    // Equal steps in depth shrink towards the back, as they would in perspective.
    const float s = depth / (depth + (1 - depth) * 2.2f + 1e-6f);
    const float u = Lerp(edgeU, backU, s);
    const float top = Lerp(0.0f, r.Top, s);
    const float bottom = Lerp(1.0f, r.Bottom, s);
    return {u, Lerp(top, bottom, height)};
}

// Uses the same s as WallPoint, so `across` 0 or 1 meets the foot of a side wall at that depth.
// Change both formulas together.
Point SceneKit::FloorPoint(const Room& r, float depth, float across) const
{
    const float s = depth / (depth + (1 - depth) * 2.2f + 1e-6f);
    const float v = Lerp(1.0f, r.Bottom, s);
    const float left = Lerp(0.0f, r.Left, s);
    const float right = Lerp(1.0f, r.Right, s);
    return {Lerp(left, right, across), v};
}

// A `count` of 4 gives lines at 0.25, 0.5 and 0.75 across. `colour` is used without Lit.
void SceneKit::FloorLines(const Room& r, int count, const Colour& colour)
{
    for (int i = 1; i < count; ++i) {
        const Point a = FloorPoint(r, 1, static_cast<float>(i) / count), b = FloorPoint(r, 0, static_cast<float>(i) / count);
        Line(a.X, a.Y, b.X, b.Y, 2, colour);
    }
}

void SceneKit::WallQuad(const Room& r, int side, float d0, float d1, float h0, float h1, const Paint& paint)
{
    const Point a = WallPoint(r, side, d0, h0), b = WallPoint(r, side, d1, h0);
    const Point c = WallPoint(r, side, d1, h1), d = WallPoint(r, side, d0, h1);
    Poly({a, b, c, d}, paint);
}

void SceneKit::WallWindow(const Room& r, int side, float d0, float d1, float h0, float h1)
{
    // Opposite corners of the frame, kept for the glow: its radius is 1.4 times their distance
    // across plus 40, so 100 pixels gives 180. On the right wall u falls as depth grows, hence the
    // abs.
    const Point a = WallPoint(r, side, d0, h0), c = WallPoint(r, side, d1, h1);
    WallQuad(r, side, d0, d1, h0, h1, Lit(0xE6E2D8));
    const float inset = 0.06f;
    const Point ia = WallPoint(r, side, d0 + (d1 - d0) * inset, h0 + (h1 - h0) * inset);
    const Point ic = WallPoint(r, side, d1 - (d1 - d0) * inset, h1 - (h1 - h0) * inset);
    // The min and max put SkyTop at whichever glass corner is higher in the picture.
    WallQuad(r, side, d0 + (d1 - d0) * inset, d1 - (d1 - d0) * inset, h0 + (h1 - h0) * inset, h1 - (h1 - h0) * inset,
             Paint::Linear(P(0, std::min(ia.Y, ic.Y)), P(0, std::max(ia.Y, ic.Y)), m_Light.SkyTop, m_Light.SkyBottom));
    // Daylight spilling in around the window.
    if (!m_Light.IsNight())
        m_Canvas.Glow((a.X + c.X) / 2 * W(), (a.Y + c.Y) / 2 * H(), std::abs(c.X - a.X) * W() * 1.4f + 40,
                      m_Light.SkyBottom, 0.12f);
    const float midDepth = (d0 + d1) / 2;
    WallQuad(r, side, midDepth - 0.004f, midDepth + 0.004f, h0, h1, Lit(0xE6E2D8));
}

void SceneKit::Caption(std::string_view text, CaptionPlace place)
{
    const float size = H() * place.Size;
    TextStyle style;
    style.Size = size;
    style.Fill = {1, 1, 1, 0.96f};
    const float width = m_Text.Measure(text, size);
    const float x = W() * place.X, y = H() * place.Y;
    const float padX = size * 0.6f, padY = size * 0.35f;
    // At size 40 the padding is 24 and 14 and the accent bar's gutter 14, so 200 pixels of text
    // get a panel 262 wide and 68 high.
    m_Canvas.FillRoundRect(x, y, x + width + padX * 2 + size * 0.35f, y + size + padY * 2, size * 0.3f,
                           Colour{0.08f, 0.08f, 0.14f, 0.55f});
    m_Canvas.FillRect(x + padX * 0.5f, y + padY, x + padX * 0.5f + size * 0.12f, y + padY + size,
                      Colour{1.0f, 0.82f, 0.45f, 0.95f});
    m_Text.Draw(m_Canvas, text, x + padX + size * 0.35f, y + padY + size / 2, style);
}

}  // namespace ArtTool
