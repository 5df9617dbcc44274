/*
 * Draws shapes, light and other pictures into one RGBA byte buffer. The shape methods turn their
 * arguments into closed outlines of points and end in FillPath, which works out how much of each
 * pixel the shape covers and hands it to Blend for compositing. Glow goes through Add instead,
 * while Vignette and Outline rewrite the stored bytes directly, so they affect only what has been
 * drawn before they are called. Coordinates count downwards from the top; PixelAt alone knows that
 * rows are stored bottom first.
 */
#include "tools/arttool/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ArtTool {
namespace {

// Scan lines per pixel row, each worth a quarter of the coverage. Near-horizontal edges therefore
// soften in steps of 0.25, and FillPath's edge tests grow in proportion to this number.
constexpr int c_SubRows = 4;

// Rounds to the nearest byte; plain arithmetic, since this runs for every pixel of every layer.
inline uint8_t ToByte(float value)
{
    // Adding 0.5 before truncation rounds to nearest: 0.5 becomes 128.0 and is stored as 128. The
    // limits are tested before the cast because converting an out-of-range float to uint8_t is
    // undefined; this is also what saturates over-bright sums from Add.
    const float scaled = value * 255.0f + 0.5f;
    return scaled <= 0 ? 0 : scaled >= 255 ? 255 : static_cast<uint8_t>(scaled);
}

float Smooth(float t)
{
    // The clamp matters to Vignette, which passes negative values near the centre: unclamped, the
    // cubic would rise again there and darken the middle.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The outline of a stroke segment with round ends.
std::vector<Point> CapsulePoints(Point a, Point b, float width)
{
    // Eleven points run half a circle round `b`, then eleven round `a`; joining the two halves
    // forms the straight sides. When `a` equals `b`, atan2 yields 0 and the halves make a full
    // disc, so a zero-length stroke is a round dot.
    const float radius = width / 2;
    const float angle = std::atan2(b.Y - a.Y, b.X - a.X);
    std::vector<Point> points;
    constexpr int halfSegments = 10;
    for (int i = 0; i <= halfSegments; ++i) {
        const float t = angle - std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / halfSegments;
        points.push_back({b.X + std::cos(t) * radius, b.Y + std::sin(t) * radius});
    }
    for (int i = 0; i <= halfSegments; ++i) {
        const float t = angle + std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * i / halfSegments;
        points.push_back({a.X + std::cos(t) * radius, a.Y + std::sin(t) * radius});
    }
    return points;
}

}  // namespace

Paint Paint::Linear(Point start, Point end, const Colour& from, const Colour& to)
{
    Paint paint;
    paint.Type = Kind::Linear;
    paint.Start = start;
    paint.End = end;
    paint.From = from;
    paint.To = to;
    return paint;
}

Paint Paint::Radial(Point centre, float radius, const Colour& from, const Colour& to)
{
    Paint paint;
    paint.Type = Kind::Radial;
    paint.Start = centre;
    // Keeps At from dividing by zero; a radius of 0 becomes a tiny spot surrounded by `to`.
    paint.Radius = std::max(radius, 1e-3f);
    paint.From = from;
    paint.To = to;
    return paint;
}

Colour Paint::At(float x, float y) const
{
    switch (Type) {
    case Kind::Solid:
        return From;
    case Kind::Linear: {
        const float dx = End.X - Start.X;
        const float dy = End.Y - Start.Y;
        // If both ends coincide the projection below is 0 over this minimum, so the whole plane
        // gets `From`.
        const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
        // Projects the point onto the gradient's axis. From (0, 0) to (0, 100), a pixel centre at
        // y = 25.5 gives t = 0.255 whatever its x.
        const float t = ((x - Start.X) * dx + (y - Start.Y) * dy) / length2;
        return Mix(From, To, std::clamp(t, 0.0f, 1.0f));
    }
    case Kind::Radial: {
        const float d = std::hypot(x - Start.X, y - Start.Y) / Radius;
        return Mix(From, To, std::clamp(d, 0.0f, 1.0f));
    }
    }
    return From;
}

// Zeroed bytes mean transparent black. The width is widened to size_t first so that the product is
// not computed in int.
Canvas::Canvas(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height * 4, 0)
{
}

void Canvas::Blend(int x, int y, const Colour& colour, float coverage)
{
    // Pixels outside the picture are skipped, so callers may pass coordinates beyond the edges.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    const float sa = std::clamp(colour.A * coverage, 0.0f, 1.0f);
    if (sa <= 0)
        return;
    uint8_t* p = PixelAt(x, y);
    // An opaque source replaces the pixel outright. The general formula would give the same
    // result, with outA and take 1 and keep 0, at the price of a division.
    if (sa >= 1) {
        p[0] = ToByte(colour.R);
        p[1] = ToByte(colour.G);
        p[2] = ToByte(colour.B);
        p[3] = 255;
        return;
    }
    const float da = p[3] / 255.0f;
    // Source-over for straight alpha: the colours are weighted by their share of the final
    // opacity. A source of 0.5 over a pixel of 0.5 gives outA 0.75, take 0.667 and keep 0.333.
    // outA cannot be zero, because sa is above zero here.
    const float outA = sa + da * (1 - sa);
    const float keep = da * (1 - sa) / outA;
    const float take = sa / outA;
    p[0] = ToByte(colour.R * take + p[0] / 255.0f * keep);
    p[1] = ToByte(colour.G * take + p[1] / 255.0f * keep);
    p[2] = ToByte(colour.B * take + p[2] / 255.0f * keep);
    p[3] = ToByte(outA);
}

void Canvas::Add(int x, int y, const Colour& colour, float amount)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || amount <= 0)
        return;
    // The colour's own alpha plays no part; `amount` alone sets the strength. Sums past full
    // brightness stop at 255 in ToByte.
    uint8_t* p = PixelAt(x, y);
    p[0] = ToByte(p[0] / 255.0f + colour.R * amount);
    p[1] = ToByte(p[1] / 255.0f + colour.G * amount);
    p[2] = ToByte(p[2] / 255.0f + colour.B * amount);
}

Colour Canvas::Get(int x, int y) const
{
    // Unlike the writing methods, reading outside the picture returns the nearest edge pixel. This
    // needs a picture of at least one pixel, as the clamp's upper limit may not fall below 0.
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    const uint8_t* p = PixelAt(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Canvas::Set(int x, int y, const Colour& colour)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    // Replaces alpha too, so a transparent colour erases, which Blend cannot do.
    uint8_t* p = PixelAt(x, y);
    p[0] = ToByte(colour.R);
    p[1] = ToByte(colour.G);
    p[2] = ToByte(colour.B);
    p[3] = ToByte(colour.A);
}

void Canvas::Fill(const Paint& paint)
{
    // Goes through Blend, so a translucent paint tints the existing picture instead of replacing
    // it. Paint is sampled at pixel centres, hence the 0.5.
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            Blend(x, y, paint.At(x + 0.5f, y + 0.5f), 1);
}

void Canvas::FillPolygon(std::span<const Point> points, const Paint& paint)
{
    // FillPath takes vectors, so the points are copied into one that lives until the call returns.
    const std::vector<Point> outline(points.begin(), points.end());
    FillPath(std::span<const std::vector<Point>>(&outline, 1), paint);
}

void Canvas::FillPath(std::span<const std::vector<Point>> outlines, const Paint& paint)
{
    struct Edge {
        Point A, B;  // A above B
    };
    std::vector<Edge> edges;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const std::vector<Point>& outline : outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            Point a = outline[i];
            // The modulo joins the last point back to the first, so outlines need not repeat their
            // starting point.
            Point b = outline[(i + 1) % outline.size()];
            minX = std::min(minX, a.X);
            maxX = std::max(maxX, a.X);
            minY = std::min(minY, a.Y);
            maxY = std::max(maxY, a.Y);
            // Horizontal edges are dropped: their neighbours already bound the area, and the slope
            // division further down would be by zero. The bounds are updated first, so they still
            // include these points.
            if (a.Y == b.Y)
                continue;
            // Direction is discarded, which the even-odd rule permits since it only counts
            // crossings. The crossing test relies on A being above B.
            if (a.Y > b.Y)
                std::swap(a, b);
            edges.push_back({a, b});
        }
    }
    if (edges.empty())
        return;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1)
        return;

    std::vector<float> coverage(static_cast<size_t>(x1 - x0 + 2), 0.0f);
    std::vector<float> crossings;
    const float weight = 1.0f / c_SubRows;
    auto addSpan = [&](float a, float b) {
        // Clipping to the drawn columns keeps the indices inside `coverage`; a span wholly to one
        // side collapses to zero length and is dropped.
        a = std::clamp(a, static_cast<float>(x0), static_cast<float>(x1 + 1));
        b = std::clamp(b, static_cast<float>(x0), static_cast<float>(x1 + 1));
        if (b <= a)
            return;
        const int ia = static_cast<int>(std::floor(a));
        const int ib = static_cast<int>(std::floor(b));
        if (ia == ib) {
            coverage[ia - x0] += (b - a) * weight;
            return;
        }
        // Partial cells at both ends, whole cells between. A span from 2.25 to 5.5 gives cell 2
        // 0.75, cells 3 and 4 1 each and cell 5 0.5, all times the weight of 0.25.
        coverage[ia - x0] += (ia + 1 - a) * weight;
        for (int i = ia + 1; i < ib; ++i)
            coverage[i - x0] += weight;
        // A span reaching the right limit has ib = x1 + 1, a cell that is never painted.
        if (ib <= x1)
            coverage[ib - x0] += (b - ib) * weight;
    };
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < c_SubRows; ++s) {
            // For y = 10 the scan lines lie at 10.125, 10.375, 10.625 and 10.875.
            const float sy = y + (s + 0.5f) / c_SubRows;
            crossings.clear();
            // The top end is included and the bottom end excluded, so a corner shared by two edges
            // going the same way counts once. Counting it twice would break the pairing of
            // crossings below.
            for (const Edge& edge : edges)
                if (sy >= edge.A.Y && sy < edge.B.Y)
                    crossings.push_back(edge.A.X + (sy - edge.A.Y) / (edge.B.Y - edge.A.Y) * (edge.B.X - edge.A.X));
            if (crossings.size() < 2)
                continue;
            // Sorted crossings are taken in pairs: 2, 4, 6, 9 fills 2 to 4 and 6 to 9 and leaves a
            // hole between. Edges of all outlines must be in one list for an inner outline to cut
            // that hole.
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                addSpan(crossings[i], crossings[i + 1]);
            any = true;
        }
        if (!any)
            continue;
        for (int x = x0; x <= x1; ++x) {
            const float c = coverage[x - x0];
            // Each pixel is blended once with its summed coverage, so translucent paint does not
            // build up within a shape. The cap absorbs sums slightly above 1.
            if (c > 0.001f)
                Blend(x, y, paint.At(x + 0.5f, y + 0.5f), std::min(c, 1.0f));
        }
    }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, const Paint& paint)
{
    // Fractional sides are exact across but quartered down: a top at 10.2 misses only the scan
    // line at 10.125, so that row gets coverage 0.75.
    const Point points[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    FillPolygon(points, paint);
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, const Paint& paint)
{
    FillPolygon(RoundRectPoints(x0, y0, x1, y1, radius), paint);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, const Paint& paint, float rotation)
{
    // The point count follows the larger radius: 10 gives the minimum of 24, 100 gives 80, and 200
    // or more gives 160.
    const int segments = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8f), 24, 160);
    FillPolygon(EllipsePoints(cx, cy, rx, ry, segments, rotation), paint);
}

void Canvas::Line(Point from, Point to, float width, const Paint& paint)
{
    FillPolygon(CapsulePoints(from, to, width), paint);
}

void Canvas::Polyline(std::span<const Point> points, float width, const Paint& paint)
{
    // Each segment is a stroke of its own, and the round ends overlapping at a shared point close
    // the joint. Fewer than two points draw nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        Line(points[i], points[i + 1], width, paint);
}

void Canvas::Arc(float cx, float cy, float rx, float ry, float startDegrees, float endDegrees, float width,
                 const Paint& paint)
{
    // One outline (outer edge out, inner edge back) so that the stroke is blended once.
    constexpr int segments = 40;
    const float half = width / 2;
    std::vector<Point> outline;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= segments; ++i) {
            // The second pass walks back from the end angle, so the outline encloses the band
            // without crossing itself.
            const int k = pass == 0 ? i : segments - i;
            const float t = (startDegrees + (endDegrees - startDegrees) * k / segments) * std::numbers::pi_v<float> / 180;
            const float grow = pass == 0 ? half : -half;
            outline.push_back({cx + std::cos(t) * (rx + grow), cy + std::sin(t) * (ry + grow)});
        }
    }
    FillPolygon(outline, paint);
    // Round ends.
    for (float degrees : {startDegrees, endDegrees}) {
        const float t = degrees * std::numbers::pi_v<float> / 180;
        FillEllipse(cx + std::cos(t) * rx, cy + std::sin(t) * ry, half, half, paint);
    }
}

void Canvas::Glow(float cx, float cy, float radius, const Colour& colour, float strength)
{
    const int x0 = std::max(0, static_cast<int>(cx - radius));
    const int x1 = std::min(m_Width - 1, static_cast<int>(cx + radius));
    const int y0 = std::max(0, static_cast<int>(cy - radius));
    const int y1 = std::min(m_Height - 1, static_cast<int>(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            // The squared falloff reaches zero at the rim, so no edge shows; halfway out, a
            // quarter of `strength` is added.
            if (d < 1)
                Add(x, y, colour, (1 - d) * (1 - d) * strength);
        }
}

void Canvas::Vignette(float strength)
{
    const float cx = m_Width / 2.0f, cy = m_Height / 2.0f;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            // Distances are scaled so that the edges lie near 1 whatever the aspect ratio. The
            // middle of a side has a sum of about 1, hence Smooth(0.5) and half of `strength`;
            // corners, near 2, take all of it. Where the sum is below 0.35 nothing changes.
            const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
            const float factor = 1 - strength * Smooth((dx * dx + dy * dy - 0.35f) / 1.3f);
            uint8_t* p = PixelAt(x, y);
            p[0] = ToByte(p[0] / 255.0f * factor);
            p[1] = ToByte(p[1] / 255.0f * factor);
            p[2] = ToByte(p[2] / 255.0f * factor);
        }
}

// `scale` must be positive, as it is divided by. At 1 or above one sample per pixel is taken; at
// 0.5 two per axis, and below 0.25 the count stays at four per axis.
void Canvas::Draw(const Canvas& source, float x, float y, float scale, float opacity)
{
    const int dx0 = std::max(0, static_cast<int>(std::floor(x)));
    const int dy0 = std::max(0, static_cast<int>(std::floor(y)));
    const int dx1 = std::min(m_Width - 1, static_cast<int>(std::ceil(x + source.Width() * scale)));
    const int dy1 = std::min(m_Height - 1, static_cast<int>(std::ceil(y + source.Height() * scale)));
    // Each target pixel averages the source pixels it covers (a box filter when shrinking).
    const int taps = std::clamp(static_cast<int>(std::ceil(1 / scale)), 1, 4);
    for (int ty = dy0; ty <= dy1; ++ty)
        for (int tx = dx0; tx <= dx1; ++tx) {
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int j = 0; j < taps; ++j)
                for (int i = 0; i < taps; ++i) {
                    // Maps a sample back into the source. With x = 8, scale 0.5 and two taps,
                    // target column 10 reads source columns 4 and 5.
                    const float sx = (tx + (i + 0.5f) / taps - x) / scale;
                    const float sy = (ty + (j + 0.5f) / taps - y) / scale;
                    // Counted before the bounds check, so samples beyond the source act as
                    // transparent and its border fades out softly.
                    ++count;
                    if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height())
                        continue;
                    const Colour c = source.Get(static_cast<int>(sx), static_cast<int>(sy));
                    // Colours are summed weighted by alpha, so the hidden colour of transparent
                    // pixels does not bleed in. Dividing by `a` later restores straight alpha.
                    r += c.R * c.A;
                    g += c.G * c.A;
                    b += c.B * c.A;
                    a += c.A;
                }
            if (a <= 0)
                continue;
            Blend(tx, ty, Colour{r / a, g / a, b / a, a / count}, opacity);
        }
}

void Canvas::Outline(int radius, const Colour& colour)
{
    // Grow the coverage by a square of `radius` (a max filter along rows, then along columns) and
    // put the rim under the picture.
    const int w = m_Width, h = m_Height;
    // The two passes alternate between these buffers, since a max filter writing over its own
    // input would spread values further than `radius`.
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h), grown(alpha.size());
    int minX = w, maxX = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t a = PixelAt(x, y)[3];
            alpha[static_cast<size_t>(y) * w + x] = a;
            if (a) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    // Nothing has been drawn, so there is nothing to surround.
    if (maxX < 0)
        return;
    // Columns far from anything drawn stay clear: work only on the drawn band and its rim.
    const int x0 = std::max(0, minX - radius), x1 = std::min(w - 1, maxX + radius);
    for (int y = 0; y < h; ++y)
        for (int x = x0; x <= x1; ++x) {
            uint8_t best = 0;
            // Splitting the square into two passes reads 14 values per pixel for a radius of 3
            // instead of 49. The search stops early at 255, as nothing can exceed it.
            for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius) && best < 255; ++k)
                best = std::max(best, alpha[static_cast<size_t>(y) * w + k]);
            grown[static_cast<size_t>(y) * w + x] = best;
        }
    for (int x = x0; x <= x1; ++x)
        for (int y = 0; y < h; ++y) {
            uint8_t best = 0;
            for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius) && best < 255; ++k)
                best = std::max(best, grown[static_cast<size_t>(k) * w + x]);
            alpha[static_cast<size_t>(y) * w + x] = best;
        }
    for (int y = 0; y < h; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float rim = alpha[static_cast<size_t>(y) * w + x] / 255.0f;
            if (rim <= 0)
                continue;
            uint8_t* p = PixelAt(x, y);
            // The rim is the bottom layer: the pixel's own colour goes over it.
            const float top = p[3] / 255.0f;
            // An opaque pixel has top = 1 and keeps its colour. A half-transparent one over a
            // full, opaque rim becomes opaque, half its own colour and half the rim's, which
            // leaves no pale seam.
            const float outA = top + rim * colour.A * (1 - top);
            if (outA <= 0)
                continue;
            const float keep = rim * colour.A * (1 - top) / outA, take = top / outA;
            p[0] = ToByte(p[0] / 255.0f * take + colour.R * keep);
            p[1] = ToByte(p[1] / 255.0f * take + colour.G * keep);
            p[2] = ToByte(p[2] / 255.0f * take + colour.B * keep);
            p[3] = ToByte(outA);
        }
}

std::vector<Point> EllipsePoints(float cx, float cy, float rx, float ry, int segments, float rotation)
{
    std::vector<Point> points;
    points.reserve(static_cast<size_t>(segments));
    const float turn = rotation * std::numbers::pi_v<float> / 180;
    // With y growing downwards, a positive rotation turns clockwise on screen.
    const float c = std::cos(turn), s = std::sin(turn);
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * i / segments;
        const float px = std::cos(t) * rx, py = std::sin(t) * ry;
        points.push_back({cx + px * c - py * s, cy + px * s + py * c});
    }
    return points;
}

std::vector<Point> RoundRectPoints(float x0, float y0, float x1, float y1, float radius)
{
    // The radius is held to half the shorter side: 100 by 40 with radius 30 uses 20, giving fully
    // round ends. Needs x0 <= x1 and y0 <= y1, or the clamp's limits would be reversed.
    radius = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2);
    std::vector<Point> points;
    // Clockwise from the top right, matching the angles below, where corner 0 sweeps -90 to 0
    // degrees. Another order would make the outline cross itself.
    const Point centres[] = {{x1 - radius, y0 + radius}, {x1 - radius, y1 - radius}, {x0 + radius, y1 - radius},
                             {x0 + radius, y0 + radius}};
    constexpr int quarter = 8;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= quarter; ++i) {
            const float t = (-90 + 90 * corner + 90.0f * i / quarter) * std::numbers::pi_v<float> / 180;
            points.push_back({centres[corner].X + std::cos(t) * radius, centres[corner].Y + std::sin(t) * radius});
        }
    return points;
}

}  // namespace ArtTool
