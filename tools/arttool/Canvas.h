#pragma once
// A picture being drawn: 8-bit straight-alpha RGBA, addressed top-down in pixels (y grows
// downwards, as a painter thinks), stored bottom row first as the game's PNG writer expects.
// Every shape is filled with anti-aliased edges: polygons are scan-converted with four
// sub-rows per pixel row and exact horizontal coverage.

#include "tools/arttool/Colour.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ArtTool {

struct Point {
    float X = 0, Y = 0;
};

/// What fills a shape: one colour, or a linear or radial gradient between two colours.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind Type = Kind::Solid;
    Colour From;
    Colour To;
    Point Start;       ///< linear: where `From` is; radial: the centre
    Point End;         ///< linear: where `To` is
    float Radius = 1;  ///< radial: distance at which `To` is reached

    Paint() = default;
    Paint(const Colour& colour) : From(colour), To(colour) {}  // NOLINT: a colour is a paint
    /// `from` at `start` blending to `to` at `end`, constant across.
    static Paint Linear(Point start, Point end, const Colour& from, const Colour& to);
    /// `from` at `centre` blending to `to` at `radius` and beyond.
    static Paint Radial(Point centre, float radius, const Colour& from, const Colour& to);
    /// The colour at pixel centre (x, y).
    Colour At(float x, float y) const;
};

class Canvas {
public:
    /// A transparent picture of `width` by `height` pixels.
    Canvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// The pixels, bottom row first, 4 bytes each.
    std::span<const uint8_t> Pixels() const { return m_Pixels; }

    /// Composites `colour` over pixel (x, y) with `coverage` (0..1) of its area.
    void Blend(int x, int y, const Colour& colour, float coverage);
    /// Adds `colour` × `amount` to pixel (x, y) (light: glows, lamps), alpha untouched.
    void Add(int x, int y, const Colour& colour, float amount);
    /// The colour of pixel (x, y).
    Colour Get(int x, int y) const;
    /// Overwrites pixel (x, y).
    void Set(int x, int y, const Colour& colour);

    /// Fills the whole picture.
    void Fill(const Paint& paint);
    /// Fills the polygon through `points` (closed, even-odd rule).
    void FillPolygon(std::span<const Point> points, const Paint& paint);
    /// Fills several closed outlines as one shape (even-odd: an inner outline cuts a hole).
    void FillPath(std::span<const std::vector<Point>> outlines, const Paint& paint);
    /// Fills the axis-aligned rectangle from (x0, y0) to (x1, y1).
    void FillRect(float x0, float y0, float x1, float y1, const Paint& paint);
    /// Fills a rectangle with corners rounded by `radius`.
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint);
    /// Fills an ellipse; `rotation` in degrees turns it about its centre.
    void FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint, float rotation = 0);
    /// A straight stroke of `width` pixels with round ends.
    void Line(Point from, Point to, float width, const Paint& paint);
    /// A stroke along `points` (open) of `width` pixels, round joints.
    void Polyline(std::span<const Point> points, float width, const Paint& paint);
    /// A stroke along the ellipse arc from `startDegrees` to `endDegrees` (0 = +x, clockwise on screen).
    void Arc(float cx, float cy, float rx, float ry, float startDegrees, float endDegrees, float width,
             const Paint& paint);
    /// Adds a soft round light of `radius` pixels, strongest (× `strength`) at its centre.
    void Glow(float cx, float cy, float radius, const Colour& colour, float strength);
    /// Darkens the corners: pixels at the edge lose up to `strength` of their light.
    void Vignette(float strength);
    /// Puts a `radius`-pixel rim of `colour` around everything drawn so far (a cel outline).
    void Outline(int radius, const Colour& colour);
    /// Draws `source` with its top-left corner at (x, y), scaled by `scale`, at `opacity`.
    void Draw(const Canvas& source, float x, float y, float scale, float opacity = 1);

private:
    uint8_t* PixelAt(int x, int y) { return &m_Pixels[(static_cast<size_t>(m_Height - 1 - y) * m_Width + x) * 4]; }
    const uint8_t* PixelAt(int x, int y) const
    {
        return &m_Pixels[(static_cast<size_t>(m_Height - 1 - y) * m_Width + x) * 4];
    }

    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
};

/// The points of an ellipse outline (`segments` of them), turned by `rotation` degrees.
std::vector<Point> EllipsePoints(float cx, float cy, float rx, float ry, int segments, float rotation = 0);
/// The outline of a rounded rectangle.
std::vector<Point> RoundRectPoints(float x0, float y0, float x1, float y1, float radius);

}  // namespace ArtTool
