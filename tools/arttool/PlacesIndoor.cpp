/*
 * Paints the indoor backgrounds, each as one run of drawing calls from the far wall to the things
 * nearest the viewer, so later shapes cover earlier ones. Positions are shares of the picture,
 * from (0, 0) at the top left to (1, 1) at the bottom right, while text sizes, line widths and
 * calls on kit.Target() use pixels. Painters with a Room place things by depth through FloorPoint
 * and WallPoint, helped by the functions at the top; the rest are laid out by hand. Colours
 * through kit.Lit follow the light, plain Hex ones do not.
 */
#include "tools/arttool/Places.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ArtTool {
namespace {

// Does not clamp: a t outside 0 to 1 runs on past a or b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The size of things standing on the floor at `depth`: 1 at the front edge, smaller towards the back.
float FloorScale(SceneKit& kit, const Room& room, float depth)
{
    // Measures the floor's width in picture shares at this depth. Multiplying a size by it makes
    // furniture shrink with the same perspective as the floor it stands on.
    const Point left = kit.FloorPoint(room, depth, 0), right = kit.FloorPoint(room, depth, 1);
    return right.X - left.X;
}

// A table standing on the floor at (depth, across): its top seen from above and its front edge.
// `width` and `height` are shares of the floor's width there; the result places what stands on it.
struct Table {
    Point Floor;        ///< where it stands
    float Scale;        ///< the floor's width at its depth
    float HalfWidth;    ///< half the top's width, in picture shares
    float Top;          ///< the front edge of the top (v)
    float Aspect;       ///< picture width over height
};

// Draws the top as a trapezoid, its back edge 0.9 as wide as the front, and the front edge as a
// strip hanging below. Note that width gives half the top, not all of it. Legs are left to the
// caller, who draws them before or after from the returned measures.
Table DrawTable(SceneKit& kit, const Room& room, float depth, float across, float width, float height, float topDepth,
                float edgeHeight, const Colour& top, const Colour& edge)
{
    Table t;
    t.Floor = kit.FloorPoint(room, depth, across);
    t.Scale = FloorScale(kit, room, depth);
    // Sizes are shares of the width, but v counts shares of the height, so each vertical size is
    // multiplied by the aspect. At 1920 by 1080 a share of 0.1 is 192 pixels; 0.1 * 1.778 = 0.178
    // of the height is again 192. Without it, furniture would change its proportions with the
    // picture's shape.
    t.Aspect = kit.W() / kit.H();
    t.HalfWidth = width * t.Scale;
    // v grows downwards, so standing higher means subtracting. With Scale 0.8 and height 0.12 at
    // 16:9 the top lies 0.12 * 0.8 * 1.778 = 0.171 above the floor point.
    t.Top = t.Floor.Y - height * t.Scale * t.Aspect;
    const float x = t.Floor.X, w = t.HalfWidth, v = t.Top, back = topDepth * t.Scale * t.Aspect;
    kit.Poly({{x - w * 0.9f, v - back}, {x + w * 0.9f, v - back}, {x + w, v}, {x - w, v}}, top);
    kit.Rect(x - w, v, x + w, v + edgeHeight * t.Scale * t.Aspect, edge);
    return t;
}

// A school desk and its chair standing at floor point (depth, across).
void Desk(SceneKit& kit, const Room& room, float depth, float across)
{
    const Colour wood = kit.Lit(0xD9B07A), metal = kit.Lit(0x6E747A);
    // Legs first, the top over them.
    const Point p = kit.FloorPoint(room, depth, across);
    // The half width 0.075 and the height 0.13 * 0.55 are repeated in the DrawTable call below.
    // They have to change together, or the legs and the panel no longer meet the top.
    const float s = FloorScale(kit, room, depth), aspect = kit.W() / kit.H(), w = 0.075f * s;
    const float v = p.Y - 0.13f * s * aspect * 0.55f;
    // Line takes its ends in shares but its thickness in pixels, hence the factor kit.W(): with s
    // = 0.8 and a width of 1920 a leg is about 9 pixels thick.
    kit.Line(p.X - w * 0.9f, v, p.X - w * 0.9f, p.Y - 0.01f * s, 0.006f * s * kit.W(), metal);
    kit.Line(p.X + w * 0.9f, v, p.X + w * 0.9f, p.Y - 0.01f * s, 0.006f * s * kit.W(), metal);
    DrawTable(kit, room, depth, across, 0.075f, 0.13f * 0.55f, 0.03f, 0.012f, wood, kit.Lit(0xA97C4C));
    // The panel under the top starts 0.012 down, exactly where the front edge drawn by DrawTable
    // ends.
    kit.Rect(p.X - w * 0.8f, v + 0.012f * s * aspect, p.X + w * 0.8f, v + 0.05f * s * aspect, kit.Lit(0x8D6A44));
    // The chair in front of it (nearer the viewer): a darker back rest on two thin legs.
    const float cv = p.Y + 0.025f * s * aspect;
    const Colour seat = kit.Lit(0xA8743F);
    kit.Line(p.X - w * 0.4f, cv - 0.05f * s * aspect, p.X - w * 0.4f, cv + 0.05f * s * aspect, 0.005f * s * kit.W(), metal);
    kit.Line(p.X + w * 0.4f, cv - 0.05f * s * aspect, p.X + w * 0.4f, cv + 0.05f * s * aspect, 0.005f * s * kit.W(), metal);
    kit.RoundRect(p.X - w * 0.48f, cv - 0.07f * s * aspect, p.X + w * 0.48f, cv - 0.035f * s * aspect, 5 * s, seat);
}

// A ceiling tube light centred at u on the ceiling at `depth`.
void TubeLight(SceneKit& kit, const Room& room, float depth, float u, float width)
{
    // Only the height of this point is used: it tells where the ceiling meets the side wall at
    // this depth. The sideways position u is a plain picture share, so callers move distant tubes
    // towards the middle themselves, as the classroom does with 0.36 in front and 0.42 behind.
    const Point l = kit.WallPoint(room, -1, depth, 0);
    const float v = l.Y + 0.01f;
    // Shrinks the tube with distance: 0.86 at depth 0.2 and 0.58 at depth 0.6. The constant 0.004
    // in the thickness keeps far tubes from becoming too thin to see.
    const float s = 1 - 0.7f * depth;
    kit.Rect(u - width / 2 * s, v, u + width / 2 * s, v + 0.008f * s + 0.004f, kit.Lit(0xFFFFFF));
    kit.Lamp(u, v, width * s * 1.2f, 0.35f);
}

void Chalk(SceneKit& kit, const std::string& text, float u, float v, float size)
{
    // The chalk colour does not pass through Lit, so the writing stays readable in dark light;
    // being slightly transparent, it lets a little of the board through.
    kit.Label(text, u, v, size, Colour{0.96f, 0.97f, 0.93f, 0.92f});
}

}  // namespace

// Board text replaces the top line on the blackboard; the second line is fixed. Variant 1 differs
// only by a glow from the left, and only when it is not night.
void PaintClassroom(SceneKit& kit, int variant, const std::string& board)
{
    // The back wall's rectangle as left, top, right and bottom. What hangs on that wall is placed
    // by plain picture shares, so moving the rectangle means moving the blackboard, clock and
    // teacher's desk too.
    const Room r{0.2f, 0.13f, 0.8f, 0.62f};
    kit.RoomShell(r, 0xEFE8D8, 0xE6DECD, 0xB98D5E, 0xF3F0E8);
    // A darker band along the foot of the back wall, down to the floor line. It goes in before the
    // teacher's desk, which stands in front of it.
    kit.Rect(r.Left, 0.555f, r.Right, r.Bottom, kit.Lit(0x93AAA3));
    kit.FloorLines(r, 12, kit.Lit(0x9E764C));  // floor boards running towards the front
    // Blackboard with chalk, clock above, teacher's desk before it.
    kit.Rect(0.265f, 0.2f, 0.735f, 0.475f, kit.Lit(0x7A5A3A));
    kit.Rect(0.275f, 0.213f, 0.725f, 0.46f, kit.Lit(0x2E5B47));
    kit.Rect(0.27f, 0.46f, 0.73f, 0.47f, kit.Lit(0x9C7A52));
    // Text sizes are pixels, so they are derived from the picture's height to keep the writing in
    // proportion to the board.
    const float chalk = kit.H() * 0.05f;
    Chalk(kit, board.empty() ? "今日值日：第三组" : board, 0.5f, 0.28f, chalk);
    Chalk(kit, "距离期中考试还有 12 天", 0.5f, 0.36f, chalk * 0.6f);
    kit.Line(0.31f, 0.41f, 0.47f, 0.41f, 3, Colour{1, 1, 1, 0.5f});
    kit.Line(0.53f, 0.42f, 0.69f, 0.405f, 3, Colour{1, 1, 1, 0.45f});
    kit.Ellipse(0.5f, 0.165f, 0.018f, 0.032f, kit.Lit(0x5A5A5A));
    kit.Ellipse(0.5f, 0.165f, 0.015f, 0.027f, kit.Lit(0xFAFAF5));
    kit.Line(0.5f, 0.165f, 0.5f, 0.145f, 3, kit.Lit(0x222222));
    kit.Line(0.5f, 0.165f, 0.509f, 0.17f, 3, kit.Lit(0x222222));
    // The teacher's desk is a front that widens downwards, with the flat top laid over its upper
    // edge afterwards.
    kit.Poly({{0.41f, 0.51f}, {0.59f, 0.51f}, {0.6f, 0.6f}, {0.4f, 0.6f}}, kit.Lit(0xA9794A));
    kit.Rect(0.4f, 0.5f, 0.6f, 0.515f, kit.Lit(0xC89A66));
    // Windows on the left wall, a door and a notice board on the right.
    kit.WallWindow(r, -1, 0.08f, 0.42f, 0.14f, 0.62f);
    kit.WallWindow(r, -1, 0.52f, 0.86f, 0.14f, 0.62f);
    kit.WallQuad(r, 1, 0.55f, 0.8f, 0.24f, 1.0f, kit.Lit(0x9A6B44));
    kit.WallQuad(r, 1, 0.12f, 0.44f, 0.22f, 0.52f, kit.Lit(0xC49A6C));
    // Four sheets along the notice board, every other one hung lower and tinted. The last covers
    // depth 0.36 to 0.41 and the lowest edge is 0.46, so they stay on the board, which spans 0.12
    // to 0.44 and 0.22 to 0.52.
    for (int i = 0; i < 4; ++i)
        kit.WallQuad(r, 1, 0.15f + i * 0.07f, 0.2f + i * 0.07f, 0.27f + (i % 2) * 0.04f, 0.42f + (i % 2) * 0.04f,
                     kit.Lit(i % 2 ? 0xFFF4D6 : 0xFFFFFF));
    TubeLight(kit, r, 0.2f, 0.36f, 0.12f);
    TubeLight(kit, r, 0.2f, 0.64f, 0.12f);
    TubeLight(kit, r, 0.6f, 0.42f, 0.08f);
    TubeLight(kit, r, 0.6f, 0.58f, 0.08f);
    // Rows of desks, the farthest first.
    for (float depth : {0.86f, 0.66f, 0.44f, 0.2f})
        for (float across : {0.16f, 0.39f, 0.61f, 0.84f})
            Desk(kit, r, depth, across);
    // The glow takes the colour of the lower sky, so it follows the time of day.
    if (variant == 1 && !kit.Light().IsNight())
        kit.Target().Glow(0, kit.H() * 0.4f, kit.W() * 0.5f, kit.Light().SkyBottom, 0.18f);
}

void PaintCorridor(SceneKit& kit, int variant, const std::string& board)
{
    // The far wall is only 0.14 of the picture wide; that small rectangle is what makes the
    // corridor look long.
    const Room r{0.43f, 0.3f, 0.57f, 0.58f};
    kit.RoomShell(r, 0xDAD6CC, 0xEEE9DD, 0xB9B4A8, 0xF4F2EC);
    kit.Window(0.445f, 0.33f, 0.555f, 0.5f, 2, 2);
    // The painted lower band runs the whole length of both walls. It comes before the doors, which
    // reach down to the floor and have to cover it.
    kit.WallQuad(r, -1, 0, 1, 0.72f, 1, kit.Lit(0x9DB4AE));
    kit.WallQuad(r, 1, 0, 1, 0.72f, 1, kit.Lit(0x9DB4AE));
    for (int i = 0; i < 5; ++i)
        kit.WallWindow(r, -1, 0.02f + i * 0.2f, 0.15f + i * 0.2f, 0.16f, 0.6f);
    // classes and doors are read with the same index, so they need the same number of entries;
    // doors holds the depth at which each door begins.
    const char* classes[] = {"高二（3）班", "高二（4）班", "高二（5）班"};
    const float doors[] = {0.08f, 0.42f, 0.74f};
    for (int i = 0; i < 3; ++i) {
        kit.WallQuad(r, 1, doors[i], doors[i] + 0.12f, 0.26f, 1.0f, kit.Lit(0x9A6B44));
        kit.WallQuad(r, 1, doors[i] + 0.02f, doors[i] + 0.05f, 0.33f, 0.5f, kit.Lit(0xBFD6E0));
        const Point plate = kit.WallPoint(r, 1, doors[i] + 0.06f, 0.18f);
        // Shrinks the lettering with distance. At a height of 1080 the three plates get about 30,
        // 21 and 12 pixels. The plate around the text is derived from the same size, divided by W
        // and H to turn pixels back into shares, so text and plate stay matched.
        const float size = kit.H() * 0.03f * (1 - doors[i] * 0.85f);
        kit.RoundRect(plate.X - size * 2.9f / kit.W(), plate.Y - size * 0.8f / kit.H(), plate.X + size * 2.9f / kit.W(),
                      plate.Y + size * 0.8f / kit.H(), 4, kit.Lit(0xFFFFFF));
        kit.Label(classes[i], plate.X, plate.Y, size, kit.Lit(0x2A3D66));
    }
    // Reflections of the windows on the polished floor, and the ceiling lights.
    for (int i = 0; i < 5; ++i) {
        // Uses the same depths as the left windows above, 0.02 to 0.15 and then every 0.2, so that
        // each reflection lies beside its window. Changing one loop means changing the other.
        const Point a = kit.FloorPoint(r, 0.02f + i * 0.2f, 0.05f), b = kit.FloorPoint(r, 0.15f + i * 0.2f, 0.35f);
        kit.Poly({{a.X, a.Y}, {b.X, b.Y}, {b.X + 0.02f, b.Y}, {a.X + 0.12f, a.Y}}, kit.Light().SkyBottom.WithAlpha(0.18f));
    }
    for (float depth : {0.1f, 0.4f, 0.65f, 0.85f})
        TubeLight(kit, r, depth, 0.5f, 0.1f);
    if (kit.Light().Name == "morning") {
        // Low morning sun through the windows: warm shafts across the floor.
        for (int i = 0; i < 3; ++i) {
            // Each shaft runs from a point on the left wall to one on the floor well to the right,
            // slightly nearer the viewer. The low alpha lets the floor show through, and the
            // shafts come last so that they lie over everything.
            const Point w = kit.WallPoint(r, -1, 0.1f + i * 0.2f, 0.4f);
            const Point f = kit.FloorPoint(r, 0.05f + i * 0.2f, 0.7f);
            kit.Poly({{w.X, w.Y - 0.1f}, {w.X + 0.03f, w.Y - 0.12f}, {f.X + 0.12f, f.Y}, {f.X, f.Y}},
                     Colour{1.0f, 0.9f, 0.65f, 0.16f});
        }
    }
    (void)variant;
    (void)board;
}

// Board text replaces the wording of the large red sign; the two set-meal signs are fixed.
void PaintCanteen(SceneKit& kit, int variant, const std::string& board)
{
    const Room r{0.12f, 0.18f, 0.88f, 0.6f};
    kit.RoomShell(r, 0xF0E2C8, 0xE8D8BE, 0xA8A49A, 0xF3EEE4);
    kit.FloorLines(r, 10, kit.Lit(0x8F8B82));
    kit.Sign(0.3f, 0.21f, 0.7f, 0.29f, board.empty() ? "第一食堂 · 今日菜单" : board, 0xB8352C, 0xFFF3D6);
    kit.Sign(0.16f, 0.23f, 0.28f, 0.29f, "套餐A 12元", 0xFFF6E4, 0x8A3B22);
    kit.Sign(0.72f, 0.23f, 0.84f, 0.29f, "套餐B 15元", 0xFFF6E4, 0x8A3B22);
    // The counter front first, then its bright top, then the dark translucent glass of the hatch
    // above it, which ends where the top begins.
    kit.Rect(0.14f, 0.4f, 0.86f, 0.6f, kit.Lit(0xB8BEC4));
    kit.Rect(0.14f, 0.39f, 0.86f, 0.41f, kit.Lit(0xDDE2E6));
    kit.Rect(0.16f, 0.31f, 0.84f, 0.39f, kit.Lit(0x5E4A3A).WithAlpha(0.6f));
    const uint32_t dishes[] = {0x6BA55A, 0xD8493A, 0xF2C84B, 0x8B5A3C, 0xE9E4D4, 0x4E8F3E, 0xE07A3C};
    for (int i = 0; i < 7; ++i) {
        // Seven trays 0.095 apart and 0.08 wide: the last runs from 0.76 to 0.84 and ends level
        // with the hatch. A further dish would need a smaller step. The food is a flat ellipse
        // within its tray.
        const float u = 0.19f + i * 0.095f;
        kit.RoundRect(u, 0.375f, u + 0.08f, 0.4f, 6, kit.Lit(0xC9CED2));
        kit.Ellipse(u + 0.04f, 0.385f, 0.032f, 0.009f, kit.Lit(dishes[i]));
    }
    // The back row of tables comes first, so the front row can overlap it.
    for (float depth : {0.5f, 0.12f}) {
        for (float across : {0.25f, 0.75f}) {
            const Table t = DrawTable(kit, r, depth, across, 0.17f, 0.12f, 0.05f, 0.012f, kit.Lit(0xE8ECEE), kit.Lit(0x9AA2A8));
            const Point p = t.Floor;
            const float s = t.Scale, aspect = t.Aspect, w = t.HalfWidth, v = t.Top;
            for (int k = -2; k <= 2; ++k) {
                // Five stools along the near side, at most 0.76 of the half width from the middle,
                // so they stay within the table. The post ends 0.012 below v, at the lower rim of
                // the table's edge, so it does not cross the top.
                kit.Ellipse(p.X + k * w * 0.38f, p.Y + 0.01f * s, 0.022f * s, 0.012f * s * aspect, kit.Lit(0xD0573F));
                kit.Line(p.X + k * w * 0.38f, p.Y + 0.01f * s, p.X + k * w * 0.38f, v + 0.012f * s * aspect,
                         0.004f * s * kit.W(), kit.Lit(0x777777));
            }
            for (int k = -1; k <= 1; k += 2)
                kit.Ellipse(p.X + k * w * 0.4f, v - 0.028f * s * aspect, 0.03f * s, 0.008f * s * aspect, kit.Lit(0xF7F3EA));
        }
    }
    kit.WallWindow(r, -1, 0.1f, 0.45f, 0.14f, 0.55f);
    kit.WallWindow(r, -1, 0.55f, 0.9f, 0.14f, 0.55f);
    TubeLight(kit, r, 0.3f, 0.35f, 0.14f);
    TubeLight(kit, r, 0.3f, 0.65f, 0.14f);
    (void)variant;
}

void PaintStairwell(SceneKit& kit, int variant, const std::string& board)
{
    // There is no Room here: the wall is one flat gradient and the stairs are placed by hand.
    kit.Gradient(0, 0, 1, 1, kit.Lit(0xEDE3D2), kit.Lit(0xD8CCB8));
    kit.Window(0.56f, 0.07f, 0.93f, 0.5f, 2, 3);
    // A flight of stairs climbing to the upper left: the stepped flight on its sloping slab,
    // each tread lit on its edge, with a handrail.
    const int steps = 11;
    // These two functions are the line the stairs climb, from (0.98, 0.92) at the bottom right to
    // (0.2, 0.44) at the upper left. Outline, tread edges and posts all use them, so the parts
    // stay aligned.
    auto stepU = [](float t) { return Lerp(0.98f, 0.2f, t); };
    auto stepV = [](float t) { return Lerp(0.92f, 0.44f, t); };
    std::vector<Point> flight;
    for (int i = 0; i <= steps; ++i) {
        const float t0 = static_cast<float>(i) / steps, t1 = static_cast<float>(i + 1) / steps;
        // For each step, one point at the current level and one straight above it; the next
        // round's first point then closes the tread. A step is 0.78 / 11 = 0.071 wide and 0.48 /
        // 11 = 0.044 high. The last round adds only the landing point, since no step follows it.
        flight.push_back(kit.P(stepU(t0), stepV(t0)));
        if (i < steps)
            flight.push_back(kit.P(stepU(t0), stepV(t1)));
    }
    // The remaining points return along the underside to close the shape: a slope for the slab,
    // then the corner of the picture. They have to follow in this order, or the outline would
    // cross itself.
    flight.push_back(kit.P(0.2f, 0.54f));
    flight.push_back(kit.P(0.9f, 1.0f));
    flight.push_back(kit.P(1.0f, 1.0f));
    flight.push_back(kit.P(1.0f, 0.92f));
    // Target() draws in pixels, so both the outline and the ends of the gradient go through kit.P.
    kit.Target().FillPolygon(flight, Paint::Linear(kit.P(0, 0.44f), kit.P(0, 1), kit.Lit(0xCFC6B6), kit.Lit(0xB3A896)));
    for (int i = 0; i < steps; ++i) {
        const float t0 = static_cast<float>(i) / steps, t1 = static_cast<float>(i + 1) / steps;
        // A light strip along the tread and a narrow dark one along the riser, computed from the
        // same t0 and t1 as the outline, so both lie exactly on its edge.
        kit.Rect(stepU(t1), stepV(t1), stepU(t0), stepV(t1) + 0.01f, kit.Lit(0xEDE6DA));
        kit.Rect(stepU(t0) - 0.004f, stepV(t1), stepU(t0), stepV(t0), kit.Lit(0xA89C88));
    }
    // The floor comes after the flight and covers the part of the slab below 0.92.
    kit.Rect(0, 0.92f, 1, 1, kit.Lit(0xB7AC9A));
    kit.Line(0.97f, 0.72f, 0.2f, 0.24f, kit.H() * 0.012f, kit.Lit(0x6B4A30));
    for (int i = 0; i <= 8; ++i) {
        const float t = i / 8.0f;
        const float u = Lerp(0.95f, 0.24f, t), v = Lerp(0.705f, 0.245f, t);
        // Finds the stair height under the post by undoing stepU: 0.78 is 0.98 - 0.2. For u = 0.95
        // that gives t = 0.038 and v = 0.902, so the post ends at 0.897, just above the slope. If
        // the ends of stepU change, both constants here have to follow.
        kit.Line(u, v, u, stepV((0.98f - u) / 0.78f) - 0.005f, kit.H() * 0.006f, kit.Lit(0x7A7A78));
    }
    // Low sun through the window: long warm shafts on the wall and the steps.
    for (int i = 0; i < 3; ++i) {
        // The shafts start at 0.6, 0.71 and 0.82, each 0.09 wide, so they leave from within the
        // window, and they lean 0.45 to the left on the way down. Their colour is the light's own
        // sun colour, at low alpha.
        const float u = 0.6f + i * 0.11f;
        kit.Poly({{u, 0.12f}, {u + 0.09f, 0.12f}, {u - 0.45f + 0.09f, 0.95f}, {u - 0.45f, 0.95f}},
                 kit.Light().Sun.WithAlpha(0.14f));
    }
    kit.Target().Glow(0.78f * kit.W(), 0.25f * kit.H(), kit.W() * 0.45f, kit.Light().Sun, 0.25f);
    (void)variant;
    (void)board;
}

// Board text replaces the name on the shop sign.
void PaintNoodleShop(SceneKit& kit, int variant, const std::string& board)
{
    const Room r{0.1f, 0.16f, 0.9f, 0.62f};
    kit.RoomShell(r, 0xE8D3B0, 0xDCC29A, 0x8C6E52, 0x6E4A32);
    kit.Sign(0.36f, 0.17f, 0.64f, 0.245f, board.empty() ? "老街面馆" : board, 0x8E2A22, 0xFFE3A3, 0.7f);
    const char* menu[] = {"牛肉面 15", "剁椒面 14", "火鸡面 18", "炸酱面 13", "酸辣粉 12", "小菜 5"};
    for (int i = 0; i < 6; ++i) {
        // Puts three price tags on each side of the shop sign. Tag 4 is the second on the right:
        // 0.66 + 0.073 = 0.733. The step is slightly more than the tag's width of 0.066, which
        // leaves a narrow gap.
        const float u = (i < 3 ? 0.12f : 0.66f) + (i % 3) * 0.073f;
        kit.Sign(u, 0.26f, u + 0.066f, 0.3f, menu[i], 0xFFF1D0, 0x7A2418, 0.5f);
    }
    // Kitchen hatch with steam, the counter before it.
    kit.Rect(0.3f, 0.3f, 0.7f, 0.42f, kit.Lit(0x3A2A22));
    kit.Target().Glow(0.5f * kit.W(), 0.36f * kit.H(), kit.W() * 0.15f, Colour{1.0f, 0.8f, 0.55f, 1}, 0.35f);
    for (int i = 0; i < 3; ++i)
        kit.Ellipse(0.42f + i * 0.08f, 0.34f - i * 0.01f, 0.03f, 0.04f, Colour{1, 1, 1, 0.18f});
    kit.Rect(0.18f, 0.42f, 0.82f, 0.62f, kit.Lit(0x7B4E2E));
    kit.Rect(0.17f, 0.41f, 0.83f, 0.44f, kit.Lit(0xA8713F));
    // Red lanterns.
    for (float u : {0.22f, 0.5f, 0.78f}) {
        kit.Line(u, 0, u, 0.07f, 3, kit.Lit(0x3A2A1A));
        // The lanterns use Hex instead of Lit, so they keep their full red in the dark, as things
        // that glow should. The lamp comes last and lays its light over paper and trim.
        kit.Ellipse(u, 0.1f, 0.03f, 0.045f, Hex(0xD8362A));
        kit.Rect(u - 0.012f, 0.055f, u + 0.012f, 0.062f, Hex(0xE8B54A));
        kit.Rect(u - 0.012f, 0.14f, u + 0.012f, 0.147f, Hex(0xE8B54A));
        kit.Lamp(u, 0.1f, 0.09f, 0.4f, true);
    }
    // Tables with bowls of noodles, stools.
    for (float across : {0.22f, 0.78f}) {
        // Both tables stand at the same depth and do not overlap, so their order does not matter.
        // The measures returned here place the leg, bowls and stools.
        const Table t = DrawTable(kit, r, 0.15f, across, 0.15f, 0.13f, 0.06f, 0.015f, kit.Lit(0xB0733E), kit.Lit(0x7E4E28));
        const Point p = t.Floor;
        const float s = t.Scale, aspect = t.Aspect, w = t.HalfWidth, v = t.Top;
        kit.Line(p.X, v, p.X, p.Y, 0.012f * s * kit.W(), kit.Lit(0x4A3020));
        // One bowl on each side, at k = -1 and k = 1: rim, then the food in a different colour for
        // each, then a stick and a faint wisp of steam. All offsets are scaled by s, so they
        // shrink with the table.
        for (int k = -1; k <= 1; k += 2) {
            const float bu = p.X + k * w * 0.45f, bv = v - 0.03f * s * aspect;
            kit.Ellipse(bu, bv, 0.035f * s, 0.012f * s * aspect, kit.Lit(0xF4F1EA));
            kit.Ellipse(bu, bv, 0.03f * s, 0.009f * s * aspect, kit.Lit(k < 0 ? 0xC0392B : 0xB8743A));
            kit.Line(bu + 0.01f * s, bv - 0.025f * s * aspect, bu + 0.04f * s, bv + 0.004f * s * aspect, 3, kit.Lit(0x8A5A2A));
            kit.Ellipse(bu, bv - 0.05f * s * aspect, 0.012f * s, 0.03f * s * aspect, Colour{1, 1, 1, 0.15f});
        }
        for (int k = -1; k <= 1; k += 2)
            kit.Ellipse(p.X + k * w * 1.15f, p.Y - 0.02f * s, 0.03f * s, 0.012f * s * aspect, kit.Lit(0xC0392B));
    }
    kit.WallWindow(r, 1, 0.2f, 0.7f, 0.2f, 0.6f);
    (void)variant;
}

// Furniture here is placed by picture shares, not by FloorPoint, so changing the Room does not
// move the desk or the bed. Two lights get extra treatment by name: "night_dark" adds moonlight
// and "night_lit" turns the lamps on. A renamed light would lose those effects without any error.
void PaintBedroom(SceneKit& kit, int variant, const std::string& board)
{
    const Room r{0.18f, 0.15f, 0.82f, 0.66f};
    kit.RoomShell(r, 0xF1E7DA, 0xE9DCCB, 0xC8A27A, 0xF6F2EC);
    kit.FloorLines(r, 10, kit.Lit(0xAE885F));
    kit.Window(0.38f, 0.23f, 0.62f, 0.5f, 2, 1);
    // The curtains overlap the sides of the window and have to follow it; the rail comes after
    // them and hides their upper ends.
    kit.Poly({{0.35f, 0.2f}, {0.4f, 0.2f}, {0.385f, 0.52f}, {0.34f, 0.54f}}, kit.Lit(0xE8B4B8));
    kit.Poly({{0.6f, 0.2f}, {0.65f, 0.2f}, {0.66f, 0.54f}, {0.615f, 0.52f}}, kit.Lit(0xE8B4B8));
    kit.Rect(0.34f, 0.19f, 0.66f, 0.205f, kit.Lit(0xB58B6A));
    if (kit.Light().Name == "night_dark")  // moonlight through the window onto the floor
        kit.Poly({{0.4f, 0.5f}, {0.6f, 0.5f}, {0.72f, 0.95f}, {0.36f, 0.95f}}, Colour{0.6f, 0.7f, 1.0f, 0.12f});
    // A shelf of books, a poster on the left wall.
    kit.Rect(0.2f, 0.3f, 0.32f, 0.315f, kit.Lit(0x9A7450));
    const uint32_t books[] = {0xC0504D, 0x4F81BD, 0x9BBB59, 0xF2C14E, 0x8064A2, 0x4BACC6};
    // Books 0.014 wide every 0.018, with tops at three different heights and their feet at 0.3,
    // the upper edge of the shelf. The last ends at 0.309, before the shelf does at 0.32.
    for (int i = 0; i < 6; ++i)
        kit.Rect(0.205f + i * 0.018f, 0.245f + (i % 3) * 0.01f, 0.219f + i * 0.018f, 0.3f, kit.Lit(books[i]));
    kit.WallQuad(r, -1, 0.35f, 0.65f, 0.2f, 0.48f, kit.Lit(0x6C8EBF));
    // The middle of the poster: halfway between depths 0.35 and 0.65 and between heights 0.2 and
    // 0.48. WallPoint turns it into picture shares, so the star stays on the poster if the Room
    // changes.
    const Point star = kit.WallPoint(r, -1, 0.5f, 0.34f);
    kit.Label("★", star.X, star.Y, kit.H() * 0.06f, kit.Lit(0xFFE28A));
    // Desk with a lamp at the left, the bed at the right.
    kit.Poly({{0.06f, 0.66f}, {0.3f, 0.63f}, {0.33f, 0.69f}, {0.04f, 0.73f}}, kit.Lit(0xC49466));
    kit.Poly({{0.04f, 0.73f}, {0.33f, 0.69f}, {0.33f, 0.72f}, {0.04f, 0.76f}}, kit.Lit(0x8F6843));
    kit.Rect(0.06f, 0.76f, 0.075f, 0.95f, kit.Lit(0x8F6843));
    kit.Rect(0.3f, 0.72f, 0.315f, 0.9f, kit.Lit(0x8F6843));
    kit.Line(0.24f, 0.64f, 0.24f, 0.54f, 6, kit.Lit(0x555A60));
    kit.Poly({{0.21f, 0.55f}, {0.27f, 0.55f}, {0.255f, 0.51f}, {0.225f, 0.51f}}, kit.Lit(0xF2E0B0));
    // Only the light depends on the time; the lamp itself is drawn in any case. The same holds for
    // the ceiling light below.
    if (kit.Light().Name == "night_lit")
        kit.Lamp(0.24f, 0.58f, 0.12f, 0.7f);
    kit.Rect(0.1f, 0.62f, 0.16f, 0.645f, kit.Lit(0x4F81BD));
    kit.Rect(0.11f, 0.6f, 0.17f, 0.622f, kit.Lit(0xF2C14E));
    // The bed is built from the head forwards: headboard, mattress, front side, pillow, then the
    // blanket, whose lower edge matches the mattress at 0.9.
    kit.Rect(0.67f, 0.44f, 0.83f, 0.63f, kit.Lit(0x9C7048));
    kit.Poly({{0.64f, 0.6f}, {0.84f, 0.6f}, {0.99f, 0.9f}, {0.55f, 0.9f}}, kit.Lit(0xA9C4E8));
    kit.Rect(0.55f, 0.9f, 0.99f, 0.97f, kit.Lit(0x7F9CC4));
    kit.Ellipse(0.745f, 0.625f, 0.065f, 0.025f, kit.Lit(0xFFFFFF));
    kit.Poly({{0.6f, 0.72f}, {0.92f, 0.72f}, {0.99f, 0.9f}, {0.55f, 0.9f}}, kit.Lit(0x8FB0DC));
    // Ceiling light.
    kit.Ellipse(0.5f, 0.06f, 0.06f, 0.015f, kit.Lit(0xFFFFFF));
    if (kit.Light().Name == "night_lit")
        kit.Lamp(0.5f, 0.07f, 0.5f, 0.35f);
    (void)variant;
    (void)board;
}

void PaintLivingRoom(SceneKit& kit, int variant, const std::string& board)
{
    const Room r{0.15f, 0.14f, 0.85f, 0.64f};
    kit.RoomShell(r, 0xE9E0D0, 0xDCCFBB, 0xA67C52, 0xF2EDE4);
    kit.WallWindow(r, -1, 0.3f, 0.75f, 0.15f, 0.62f);
    // The curtains start before and end after the window's depths of 0.3 and 0.75 and also reach
    // above and below it, so they cover its outer edges. They have to be drawn after it.
    kit.WallQuad(r, -1, 0.25f, 0.33f, 0.1f, 0.75f, kit.Lit(0xC9A27E));
    kit.WallQuad(r, -1, 0.72f, 0.8f, 0.1f, 0.75f, kit.Lit(0xC9A27E));
    // Family photo, sofa, television on its cabinet, rug, coffee table, plant.
    kit.Rect(0.28f, 0.22f, 0.4f, 0.34f, kit.Lit(0x8B6B4A));
    kit.Rect(0.29f, 0.235f, 0.39f, 0.325f, kit.Lit(0xBFD9E8));
    for (int i = 0; i < 3; ++i)
        kit.Ellipse(0.31f + i * 0.03f, 0.29f, 0.009f, 0.02f, kit.Lit(0x6A5A4A));
    // Back rest, seat, the two arms and a cushion: the arms come after the seat so that they cover
    // its ends.
    kit.RoundRect(0.18f, 0.42f, 0.52f, 0.53f, 18, kit.Lit(0x6F86A0));
    kit.RoundRect(0.16f, 0.5f, 0.54f, 0.64f, 18, kit.Lit(0x7B93AE));
    kit.RoundRect(0.15f, 0.46f, 0.2f, 0.64f, 14, kit.Lit(0x667D97));
    kit.RoundRect(0.5f, 0.46f, 0.55f, 0.64f, 14, kit.Lit(0x667D97));
    kit.RoundRect(0.23f, 0.46f, 0.29f, 0.52f, 10, kit.Lit(0xE8C170));
    kit.Rect(0.6f, 0.55f, 0.83f, 0.64f, kit.Lit(0x8B6340));
    kit.Rect(0.62f, 0.34f, 0.81f, 0.53f, kit.Lit(0x15171C));
    // The television picture is a fixed Hex gradient, so it looks switched on in any light. At
    // night it also throws a bluish glow, centred on the screen.
    kit.Rect(0.627f, 0.35f, 0.803f, 0.52f,
             Paint::Linear(kit.P(0, 0.35f), kit.P(0, 0.52f), Hex(0x2E4A7A), Hex(0x5E86B8)));
    if (kit.Light().IsNight())
        kit.Target().Glow(0.715f * kit.W(), 0.44f * kit.H(), kit.W() * 0.18f, Hex(0x7FA8E8), 0.25f);
    // The rug is two ellipses, the lighter one inside leaving a border. It comes before the table
    // and its legs, which stand on it.
    kit.Ellipse(0.45f, 0.82f, 0.32f, 0.1f, kit.Lit(0xC96F5A));
    kit.Ellipse(0.45f, 0.82f, 0.28f, 0.08f, kit.Lit(0xD98A72));
    kit.Poly({{0.33f, 0.72f}, {0.57f, 0.72f}, {0.6f, 0.78f}, {0.3f, 0.78f}}, kit.Lit(0x9A6B44));
    kit.Rect(0.31f, 0.78f, 0.33f, 0.86f, kit.Lit(0x6B4A30));
    kit.Rect(0.57f, 0.78f, 0.59f, 0.86f, kit.Lit(0x6B4A30));
    kit.Ellipse(0.4f, 0.74f, 0.02f, 0.012f, kit.Lit(0xFFFFFF));
    kit.Poly({{0.86f, 0.74f}, {0.92f, 0.74f}, {0.91f, 0.84f}, {0.87f, 0.84f}}, kit.Lit(0xB5643C));
    // The leaves are drawn on the canvas directly because they need a rotation, which the
    // kit.Ellipse calls here do not pass; the positions are therefore multiplied out to pixels.
    // The five turn by -36, -18, 0, 18 and 36, so they fan out from the pot.
    for (int i = 0; i < 5; ++i)
        kit.Target().FillEllipse((0.89f + (i - 2) * 0.012f) * kit.W(), (0.68f - (i % 2) * 0.03f) * kit.H(), kit.W() * 0.014f,
                                 kit.H() * 0.06f, kit.Lit(0x4E8F3E), (i - 2) * 18.0f);
    kit.Line(0.5f, 0, 0.5f, 0.07f, 3, kit.Lit(0x444444));
    kit.Poly({{0.47f, 0.1f}, {0.53f, 0.1f}, {0.515f, 0.07f}, {0.485f, 0.07f}}, kit.Lit(0xF5E6C4));
    // This lamp adds its light at every time of day, not only at night.
    kit.Lamp(0.5f, 0.11f, 0.55f, 0.3f);
    (void)variant;
    (void)board;
}

void PaintCinema(SceneKit& kit, int variant, const std::string& board)
{
    // Walls, curtains, screen and seats use fixed Hex colours, because a dark hall looks the same
    // at any hour; the kit's light is not consulted for them.
    kit.Gradient(0, 0, 1, 1, Hex(0x1A1522), Hex(0x0C0A10));
    kit.Rect(0.1f, 0.04f, 0.18f, 0.6f, Paint::Linear(kit.P(0.1f, 0), kit.P(0.18f, 0), Hex(0x4A0E16), Hex(0x7A1A24)));
    kit.Rect(0.82f, 0.04f, 0.9f, 0.6f, Paint::Linear(kit.P(0.82f, 0), kit.P(0.9f, 0), Hex(0x7A1A24), Hex(0x4A0E16)));
    // The screen shows a sunny film scene; its light falls on the hall.
    kit.Rect(0.18f, 0.07f, 0.82f, 0.5f, Paint::Linear(kit.P(0, 0.07f), kit.P(0, 0.5f), Hex(0x8EC5F0), Hex(0xF3E2B8)));
    kit.Poly({{0.18f, 0.42f}, {0.35f, 0.33f}, {0.52f, 0.4f}, {0.7f, 0.3f}, {0.82f, 0.38f}, {0.82f, 0.5f}, {0.18f, 0.5f}},
             Hex(0x6E9C64));
    kit.Ellipse(0.66f, 0.16f, 0.03f, 0.05f, Hex(0xFFF6D0));
    // The glow spreads from the screen over the hall. The seats come later, so it does not tint
    // them; their light upper edges stand for it instead.
    kit.Target().Glow(0.5f * kit.W(), 0.3f * kit.H(), kit.W() * 0.6f, Hex(0x9AB8E0), 0.22f);
    kit.Poly({{0.47f, -0.02f}, {0.53f, -0.02f}, {0.82f, 0.07f}, {0.18f, 0.07f}}, Colour{0.85f, 0.9f, 1.0f, 0.06f});
    // Rows of seats in front, their tops catching the screen's light.
    for (int row = 0; row < 5; ++row) {
        // Rows run from the screen towards the viewer, each lower and with larger, fewer seats:
        // 0.028 in half width for row 0 and 0.052 for row 4. Each seat reaches 0.2 below its line,
        // and the next row, only 0.085 further down, covers the rest.
        const float v = 0.6f + row * 0.085f;
        const float size = 0.028f + row * 0.006f;
        const int seats = 12 - row;
        for (int i = 0; i <= seats; ++i) {
            // Odd rows are shifted by half a seat, so the seats are staggered. The loop includes i
            // = seats, so the row runs right up to the picture's edge and the last seat is cut off
            // there.
            const float u = (i + (row % 2) * 0.5f) / seats;
            kit.RoundRect(u - size, v - size * 1.4f, u + size, v + 0.2f, 12, Hex(0x4A1219));
            // The lighter strip lies over the top of the seat just drawn, so this order matters.
            kit.RoundRect(u - size, v - size * 1.4f, u + size, v - size * 1.1f, 10, Hex(0x8A3A44));
        }
    }
    kit.Sign(0.02f, 0.3f, 0.09f, 0.34f, "安全出口", 0x1E8A4A, 0xFFFFFF, 0.55f);
    kit.Sign(0.91f, 0.3f, 0.98f, 0.34f, "安全出口", 0x1E8A4A, 0xFFFFFF, 0.55f);
    // The green glows sit at the middle of the two exit signs, for example (0.02 + 0.09) / 2 =
    // 0.055.
    kit.Target().Glow(0.055f * kit.W(), 0.32f * kit.H(), kit.W() * 0.05f, Hex(0x3AD07A), 0.3f);
    kit.Target().Glow(0.945f * kit.W(), 0.32f * kit.H(), kit.W() * 0.05f, Hex(0x3AD07A), 0.3f);
    (void)variant;
    (void)board;
}

void PaintMall(SceneKit& kit, int variant, const std::string& board)
{
    kit.Gradient(0, 0, 1, 1, kit.Lit(0xF4EFE6), kit.Lit(0xE2DACB));
    kit.Sky(0.05f, 0, 0.95f, 0.07f, 0.8f, 0.5f);
    for (int i = 0; i <= 12; ++i)
        kit.Rect(0.05f + i * 0.075f - 0.002f, 0, 0.05f + i * 0.075f + 0.002f, 0.07f, kit.Lit(0xBFC4C8));
    const char* shops[] = {"服装", "咖啡", "书店", "饰品", "奶茶", "电玩", "运动", "甜品", "眼镜", "数码", "影城", "花店"};
    const uint32_t colours[] = {0xE06C75, 0x8D6E63, 0x4F81BD, 0xC678DD, 0x56B6C2, 0x98C379, 0xE5C07B, 0xF28DB2};
    // The variant only sets which shop comes first; the twelve fronts then count on from it. It
    // must not be negative, since it becomes an array index through %.
    int shop = variant;
    for (int level = 0; level < 3; ++level) {
        const float top = 0.09f + level * 0.22f;
        for (int i = 0; i < 4; ++i) {
            const float u0 = 0.02f + i * 0.245f, u1 = u0 + 0.225f;
            kit.Rect(u0, top, u1, top + 0.16f, kit.Lit(0xD7D0C4));
            // Twelve fronts and twelve names mean each name appears once per picture, whatever the
            // variant. Colours repeat after eight, so a shop's colour can change: "服装" has colour
            // 0 in variant 0, but in variant 1 it comes last as number 12 and gets colour 4.
            kit.Sign(u0 + 0.03f, top + 0.01f, u1 - 0.03f, top + 0.045f, shops[shop % 12], colours[shop % 8], 0xFFFFFF, 0.7f);
            kit.Rect(u0 + 0.015f, top + 0.055f, u1 - 0.015f, top + 0.155f,
                     Paint::Linear(kit.P(0, top + 0.055f), kit.P(0, top + 0.155f), Hex(0xFFF4DC), Hex(0xE8D6B8)));
            kit.Lamp((u0 + u1) / 2, top + 0.1f, 0.1f, 0.2f, true);
            ++shop;
        }
        // The floor slab, the glass of the railing and its handrail come after the level's shops,
        // so the fronts are seen through the translucent glass.
        kit.Rect(0, top + 0.16f, 1, top + 0.19f, kit.Lit(0xFAFAF8));
        kit.Rect(0, top + 0.115f, 1, top + 0.16f, Colour{0.75f, 0.88f, 0.95f, 0.28f});
        kit.Rect(0, top + 0.112f, 1, top + 0.118f, kit.Lit(0xB8BDC2));
    }
    // The shiny ground floor, an escalator up through the atrium, a banner, shoppers.
    kit.Rect(0, 0.75f, 1, 1, Paint::Linear(kit.P(0, 0.75f), kit.P(0, 1), kit.Lit(0xE9E2D6), kit.Lit(0xCFC6B6)));
    // The escalator narrows towards the top to suggest distance. The step lines and both handrails
    // use their own end points, so moving it means changing all of them.
    kit.Poly({{0.52f, 0.98f}, {0.62f, 0.98f}, {0.8f, 0.47f}, {0.72f, 0.47f}}, kit.Lit(0x9DA4AA));
    for (int i = 0; i < 14; ++i) {
        const float t = i / 14.0f;
        kit.Line(Lerp(0.53f, 0.725f, t), Lerp(0.97f, 0.48f, t), Lerp(0.61f, 0.795f, t), Lerp(0.97f, 0.48f, t), 2,
                 kit.Lit(0x6C737A));
    }
    kit.Line(0.515f, 0.93f, 0.71f, 0.42f, 8, kit.Lit(0x3A3F44));
    kit.Line(0.63f, 0.93f, 0.815f, 0.42f, 8, kit.Lit(0x3A3F44));
    kit.Rect(0.18f, 0.07f, 0.24f, 0.42f, kit.Lit(0xC8302A));
    const char* banner[] = {"周", "年", "庆", "全", "场", "八", "折"};
    // One label per character writes the banner downwards. The spacing of 0.045 leaves a little
    // air around text 0.036 high, and the last character, at 0.37, is still on the cloth, which
    // ends at 0.42.
    for (int i = 0; i < 7; ++i)
        kit.Label(banner[i], 0.21f, 0.1f + i * 0.045f, kit.H() * 0.036f, Hex(0xFFE08A));
    const uint32_t people[] = {0x4F6D9A, 0xB85450, 0x5A8F5A, 0x8A6AA8, 0xC49A3A, 0x3F8F9F};
    // The shoppers' feet vary between 0.86, 0.89 and 0.92, so they do not stand in one line. The
    // last stands at 0.48, to the left of the escalator's foot.
    for (int i = 0; i < 6; ++i)
        PaintPasserby(kit, 0.06f + i * 0.08f + (i % 2) * 0.02f, 0.86f + (i % 3) * 0.03f, 0.2f, kit.Lit(people[i]));
    (void)board;
}

// Board text replaces the heading on the whiteboard; the three lines of the week's plan are fixed.
void PaintOffice(SceneKit& kit, int variant, const std::string& board)
{
    const Room r{0.15f, 0.14f, 0.85f, 0.62f};
    kit.RoomShell(r, 0xE7E9E4, 0xDCDFD8, 0x9AA3A6, 0xF2F3F0);
    kit.Window(0.56f, 0.21f, 0.8f, 0.47f, 3, 2);
    kit.Rect(0.19f, 0.21f, 0.49f, 0.46f, kit.Lit(0xA0A6AC));
    kit.Rect(0.195f, 0.218f, 0.485f, 0.452f, kit.Lit(0xFDFDFB));
    kit.Label(board.empty() ? "本周安排" : board, 0.34f, 0.26f, kit.H() * 0.032f, kit.Lit(0x2A4A8A));
    const char* lines[] = {"周一  年级组会", "周三  教研活动", "周五  月考阅卷"};
    // Aligned to the left, so that the lines share one edge; the heading above is given no
    // alignment.
    for (int i = 0; i < 3; ++i)
        kit.Label(lines[i], 0.22f, 0.31f + i * 0.045f, kit.H() * 0.024f, kit.Lit(0x333333), Align::Left);
    kit.WallQuad(r, -1, 0.45f, 0.95f, 0.42f, 1.0f, kit.Lit(0x9FA8B0));
    // Three seams split the cabinet's height, 0.42 to 1.0, into four equal drawers of 0.145: they
    // lie at 0.565, 0.71 and 0.855.
    for (int i = 1; i < 4; ++i)
        kit.WallQuad(r, -1, 0.45f, 0.95f, 0.42f + i * 0.145f - 0.004f, 0.42f + i * 0.145f + 0.004f, kit.Lit(0x6E7880));
    for (float across : {0.3f, 0.72f}) {
        // The edge height equals the table height, 0.16, so the front reaches down to the floor
        // and the table becomes a closed desk that needs no legs.
        const Table t = DrawTable(kit, r, 0.2f, across, 0.18f, 0.16f, 0.06f, 0.16f, kit.Lit(0xCBB89A), kit.Lit(0x8F7F66));
        const Point p = t.Floor;
        const float s = t.Scale, aspect = t.Aspect, w = t.HalfWidth, v = t.Top;
        // The monitor's lower rim lies 0.05 behind the front edge and its foot ends at 0.03, still
        // on a top 0.06 deep. The screen keeps a fixed colour, so it seems lit at any time.
        const float mu = p.X - w * 0.3f, mv = v - 0.05f * s * aspect;
        kit.Rect(mu - 0.05f * s, mv - 0.09f * s * aspect, mu + 0.05f * s, mv, kit.Lit(0x25282C));
        kit.Rect(mu - 0.045f * s, mv - 0.085f * s * aspect, mu + 0.045f * s, mv - 0.006f * s * aspect, Hex(0x6FA3D8));
        kit.Rect(mu - 0.005f * s, mv, mu + 0.005f * s, mv + 0.02f * s * aspect, kit.Lit(0x25282C));
        // A stack of paper from the bottom up: each layer is 0.01 high and the next starts 0.012
        // higher, with two alternating tones to keep the layers apart.
        for (int k = 0; k < 4; ++k)
            kit.Rect(p.X + w * 0.3f, v - (0.03f + k * 0.012f) * s * aspect, p.X + w * 0.7f, v - (0.02f + k * 0.012f) * s * aspect,
                     kit.Lit(k % 2 ? 0xF4F4F0 : 0xE6E6DE));
        kit.Ellipse(p.X + w * 0.1f, v - 0.03f * s * aspect, 0.008f * s, 0.02f * s * aspect, kit.Lit(0xD05A4A));
    }
    kit.Poly({{0.89f, 0.76f}, {0.95f, 0.76f}, {0.94f, 0.88f}, {0.9f, 0.88f}}, kit.Lit(0x7A6A5A));
    for (int i = 0; i < 5; ++i)
        kit.Target().FillEllipse((0.92f + (i - 2) * 0.012f) * kit.W(), (0.7f - (i % 2) * 0.03f) * kit.H(), kit.W() * 0.013f,
                                 kit.H() * 0.06f, kit.Lit(0x4E8F3E), (i - 2) * 18.0f);
    TubeLight(kit, r, 0.3f, 0.35f, 0.14f);
    TubeLight(kit, r, 0.3f, 0.65f, 0.14f);
    (void)variant;
}

}  // namespace ArtTool
