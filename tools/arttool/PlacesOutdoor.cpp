/*
 * Paints outdoor scenes (sky, school gate, street, bus stop, city wall, observatory) from flat
 * shapes placed through a SceneKit. Positions are fractions of the picture, with v growing
 * downwards, while calls made straight on kit.Target() need them converted to its own units first.
 * Each scene paints back to front, because later shapes cover earlier ones, so the order of calls
 * is the layering. Small helpers such as the skyline, trees, passers-by and gate tower are shared
 * between scenes. They all read the kit's light, which decides whether windows and lamps glow.
 */
#include "tools/arttool/Places.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ArtTool {
namespace {

// t is not clamped, so a value outside 0 to 1 carries on past a or b.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// A row of buildings along the horizon, their windows lit at night.
void Skyline(SceneKit& kit, float base, float tallest, uint32_t colour)
{
    // Starts a little left of the picture so that the first building is cut by the edge. The loop
    // only tests where a building starts, so the last one may run past the right edge.
    float u = -0.02f;
    while (u < 1.0f) {
        const float width = kit.Random(0.04f, 0.09f);
        const float top = base - kit.Random(0.3f, 1.0f) * tallest;
        kit.Rect(u, top, u + width, base, kit.Lit(colour));
        // Columns and rows follow the building's size but never drop below two. A width of 0.05
        // gives 0.05 / 0.012 = 4 columns, and a building only 0.02 high would give 0 rows, raised
        // to 2.
        const int columns = std::max(2, static_cast<int>(width / 0.012f));
        const int rows = std::max(2, static_cast<int>((base - top) / 0.025f));
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                // A random number is drawn per window only at night, when a little under half the
                // windows are lit. By day this line takes none, so later draws follow a different
                // count of earlier ones.
                const bool lit = kit.Light().IsNight() ? kit.Random(0, 1) < 0.45f : false;
                // Each window takes the middle of its grid cell: it starts 0.3 of the way across
                // and is 0.4 wide, leaving 0.3 on the other side.
                const float wu = u + (c + 0.3f) * width / columns, wv = top + (r + 0.35f) * (base - top) / rows;
                kit.Rect(wu, wv, wu + width / columns * 0.4f, wv + (base - top) / rows * 0.35f,
                         lit ? Hex(0xFFD98A, 0.9f) : kit.Lit(Hex(colour).Scaled(1.25f)));
            }
        u += width + kit.Random(0.0f, 0.01f);
    }
}

// The upper half of an ellipse as a closed outline (a dome).
std::vector<Point> DomePoints(SceneKit& kit, float u, float v, float radiusU, float radiusV)
{
    std::vector<Point> points;
    for (int i = 0; i <= 48; ++i) {
        // t runs from pi to two pi, where the sine is zero or negative, and that points up because
        // v grows downwards. Step 0 is the left end of the base, step 24 the top at v - radiusV,
        // and step 48 the right end. Filling the outline closes it along the flat base, so v is
        // the dome's foot and not its middle.
        const float t = std::numbers::pi_v<float> * (1 + i / 48.0f);
        points.push_back(kit.P(u + std::cos(t) * radiusU, v + std::sin(t) * radiusV));
    }
    return points;
}

// A stretch of battlements along the top of a wall from u0 to u1 at v.
void Battlements(SceneKit& kit, float u0, float u1, float v, float height, const Colour& stone)
{
    // H / W turns a length measured against the picture's height into one measured against its
    // width, so the stones keep their shape at any picture size. Each block is 1.1 heights wide in
    // a step of 1.9, which leaves a gap of 0.8. The height must be above zero, since it is also
    // the loop's step. Blocks reach 0.002 into the wall so that no seam shows.
    for (float u = u0; u < u1; u += height * 1.9f * kit.H() / kit.W())
        kit.Rect(u, v - height, u + height * 1.1f * kit.H() / kit.W(), v + 0.002f, stone);
}

// Brick courses over a wall face.
void Bricks(SceneKit& kit, float u0, float v0, float u1, float v1, const Colour& mortar)
{
    const float course = 0.018f;
    int row = 0;
    // v is the lower joint of each course, and the upright joints reach up from it by one course.
    // From 0.3 to 0.56 this gives 14 courses, the last joint being at 0.552.
    for (float v = v0 + course; v < v1; v += course, ++row) {
        kit.Rect(u0, v - 0.0015f, u1, v + 0.0015f, mortar);
        // Odd rows start half a brick (0.018 of 0.036) further right, so upright joints never line
        // up from one course to the next.
        for (float u = u0 + (row % 2) * 0.018f; u < u1; u += 0.036f)
            kit.Rect(u - 0.001f, v - course, u + 0.001f, v, mortar);
    }
}

// A Chinese gate tower: red columns under two sweeping roofs.
void GateTower(SceneKit& kit, float u, float base, float width)
{
    // The height follows from the width, with W / H changing a share of the width into a share of
    // the height. On a 16:9 picture a width of 0.12 gives h of about 0.117. The upper ridge stands
    // 1.2 h above the base (0.9 for its eaves plus 0.3 of roof), so allow about 0.14 of the
    // picture there.
    const float h = width * 0.55f * kit.W() / kit.H();
    kit.Rect(u - width * 0.42f, base - h * 0.45f, u + width * 0.42f, base, kit.Lit(0x9E2B25));
    for (int i = 0; i <= 6; ++i) {
        const float cu = u - width * 0.4f + i * width * 0.8f / 6;
        kit.Rect(cu - 0.003f, base - h * 0.45f, cu + 0.003f, base, kit.Lit(0x6E1A16));
    }
    // v is the level of the eave tips and v - t that of the ridge. The tips reach 0.62 w to each
    // side, while the underside is raised by a quarter of t between them, which gives the drooping
    // corners.
    auto roof = [&](float v, float w, float t) {
        kit.Poly({{u - w * 0.62f, v}, {u - w * 0.5f, v - t * 0.5f}, {u - w * 0.3f, v - t}, {u + w * 0.3f, v - t},
                  {u + w * 0.5f, v - t * 0.5f}, {u + w * 0.62f, v}, {u + w * 0.45f, v - t * 0.25f}, {u - w * 0.45f, v - t * 0.25f}},
                 kit.Lit(0x3E4148));
    };
    roof(base - h * 0.43f, width, h * 0.3f);
    // The upper storey starts at 0.7 h, just under the lower roof's ridge at 0.73 h, so it has to
    // be painted after that roof to stand on it without a gap.
    kit.Rect(u - width * 0.3f, base - h * 0.95f, u + width * 0.3f, base - h * 0.7f, kit.Lit(0x9E2B25));
    roof(base - h * 0.9f, width * 0.75f, h * 0.3f);
}

}  // namespace

// u is the middle of the figure and v the ground under the feet, with every part a share of
// height. The clothes colour is used as given, so the caller must already have passed it through
// kit.Lit, whereas the head is lit here.
void PaintPasserby(SceneKit& kit, float u, float v, float height, const Colour& clothes)
{
    const float head = height * 0.13f;
    const float aspect = kit.H() / kit.W();
    kit.RoundRect(u - height * 0.12f * aspect, v - height * 0.82f, u + height * 0.12f * aspect, v - height * 0.38f,
                  height * kit.H() * 0.05f, clothes);
    // The legs begin at 0.4 of the height, slightly above the torso's lower edge at 0.38, so the
    // two overlap.
    kit.Rect(u - height * 0.08f * aspect, v - height * 0.4f, u - height * 0.01f * aspect, v, clothes.Scaled(0.6f));
    kit.Rect(u + height * 0.01f * aspect, v - height * 0.4f, u + height * 0.08f * aspect, v, clothes.Scaled(0.6f));
    kit.Ellipse(u, v - height * 0.9f, head * aspect * 0.8f, head * 0.7f, kit.Lit(0x3A2E2A));
}

// v is the foot of the trunk, and the crown ends at about 0.95 of height above it. Widths are
// scaled by H / W so that the crown stays in proportion whatever the shape of the picture.
void PaintTree(SceneKit& kit, float u, float v, float height)
{
    const float aspect = kit.H() / kit.W();
    kit.Rect(u - height * 0.04f * aspect, v - height * 0.45f, u + height * 0.04f * aspect, v, kit.Lit(0x6B4A30));
    const Colour leaf = kit.Lit(0x4E8A45), dark = kit.Lit(0x3A6E36);
    // The dark crown goes first so that it remains visible as shade around the two lighter clumps
    // painted over it.
    kit.Ellipse(u, v - height * 0.65f, height * 0.32f * aspect, height * 0.3f, dark);
    kit.Ellipse(u - height * 0.12f * aspect, v - height * 0.72f, height * 0.22f * aspect, height * 0.22f, leaf);
    kit.Ellipse(u + height * 0.12f * aspect, v - height * 0.6f, height * 0.2f * aspect, height * 0.2f, leaf);
}

void PaintSky(SceneKit& kit, int variant, const std::string& board)
{
    kit.Sky(0, 0, 1, 1, variant == 1 ? 0.3f : 0.7f, variant == 1 ? 0.25f : 0.62f);
    // Rooftops and power lines along the bottom edge.
    kit.Poly({{0, 1}, {0, 0.9f}, {0.12f, 0.9f}, {0.12f, 0.86f}, {0.3f, 0.86f}, {0.3f, 0.92f}, {0.55f, 0.92f},
              {0.58f, 0.84f}, {0.72f, 0.84f}, {0.72f, 0.9f}, {1, 0.9f}, {1, 1}},
             kit.Lit(Hex(0x3A3F55).Scaled(kit.Light().IsNight() ? 0.6f : 1.0f)));
    // The pole's left edge at 0.84 is where the wires below end, so the two numbers must change
    // together.
    kit.Rect(0.84f, 0.52f, 0.848f, 1.0f, kit.Lit(0x2E3140));
    kit.Rect(0.815f, 0.56f, 0.875f, 0.568f, kit.Lit(0x2E3140));
    for (int i = 0; i < 3; ++i) {
        std::vector<Point> wire;
        for (int k = 0; k <= 24; ++k) {
            const float t = k / 24.0f;
            const float sag = 0.06f * std::sin(t * std::numbers::pi_v<float>);
            // The sine is zero at both ends and one in the middle, so the wire hangs lowest near
            // its centre, and the last term drops the left end by 0.05. The first wire runs from
            // 0.55 through 0.585 to 0.5. Points go through kit.P because the polyline is drawn on
            // the target itself.
            wire.push_back(kit.P(t * 0.84f, 0.5f + i * 0.025f + sag + (1 - t) * 0.05f));
        }
        kit.Target().Polyline(wire, 3, kit.Lit(0x2E3140));
    }
    for (int i = 0; i < 5; ++i) {  // birds
        // The sine of a fixed step scatters the birds without a random draw, so they sit in the
        // same places every time.
        const float u = 0.2f + i * 0.07f, v = 0.3f + std::sin(i * 1.7f) * 0.05f;
        kit.Line(u - 0.01f, v - 0.01f, u, v, 3, kit.Lit(0x2E3140));
        kit.Line(u, v, u + 0.01f, v - 0.01f, 3, kit.Lit(0x2E3140));
    }
    (void)board;
}

void PaintSchoolGate(SceneKit& kit, int variant, const std::string& board)
{
    kit.Sky(0, 0, 1, 0.62f, variant == 1 ? 0.8f : 0.2f, 0.45f);
    // The trees stand on the line where the ground begins. The building painted next is taller
    // than they are and hides those behind it, leaving only the ones near the sides in view.
    for (float u = -0.02f; u < 1.05f; u += 0.085f)
        PaintTree(kit, u, 0.6f, 0.28f + std::sin(u * 13) * 0.04f);
    // The teaching building behind the gate.
    kit.Rect(0.12f, 0.24f, 0.88f, 0.6f, kit.Lit(0xE9E3D6));
    kit.Rect(0.12f, 0.22f, 0.88f, 0.25f, kit.Lit(0xB44A3A));
    for (int floor = 0; floor < 4; ++floor)
        for (int c = 0; c < 14; ++c) {
            const float u = 0.14f + c * 0.053f, v = 0.28f + floor * 0.075f;
            // A fixed pattern lights two windows in every five along a floor, and only while the
            // lamps are on. On the lowest index floor, columns 0 and 3 give 0 and 1 and are lit,
            // while 1, 2 and 4 give 2, 4 and 3 and stay dark.
            const bool lit = kit.Light().Lamp.A > 0 && (c * 7 + floor * 3) % 5 < 2;
            kit.Rect(u, v, u + 0.035f, v + 0.045f, lit ? Hex(0xFFD98A) : Mix(kit.Light().SkyBottom, kit.Lit(0x6E86A0), 0.6f));
        }
    kit.Rect(0, 0.6f, 1, 1, Paint::Linear(kit.P(0, 0.6f), kit.P(0, 1), kit.Lit(0x8E8A84), kit.Lit(0x6E6A66)));
    kit.Rect(0, 0.6f, 1, 0.64f, kit.Lit(0xB9B2A6));
    // Gate: pillars, the name beam, the folding gate half open, the guard house.
    const Colour stone = kit.Lit(0xCFC7B8);
    kit.Rect(0.2f, 0.3f, 0.29f, 0.8f, stone);
    kit.Rect(0.71f, 0.3f, 0.8f, 0.8f, stone);
    // The beam goes on after the pillars because it covers their tops, and the red name board and
    // its text then go on the beam.
    kit.Rect(0.17f, 0.25f, 0.83f, 0.34f, kit.Lit(0xB8AFA0));
    kit.Rect(0.3f, 0.265f, 0.7f, 0.325f, kit.Lit(0x9E2B25));
    kit.Label(board.empty() ? "星海市第一中学" : board, 0.5f, 0.295f, kit.H() * 0.045f, Hex(0xF6D37A));
    // Ten crossed pairs fill the left part of the opening between the pillars, from 0.29 to about
    // 0.53, and the rest up to 0.71 stays open.
    for (int i = 0; i < 10; ++i) {
        const float u = 0.29f + i * 0.025f;
        kit.Line(u, 0.66f, u + 0.0125f, 0.76f, 4, kit.Lit(0x9AA0A6));
        kit.Line(u + 0.0125f, 0.66f, u, 0.76f, 4, kit.Lit(0x9AA0A6));
    }
    kit.Rect(0.29f, 0.655f, 0.54f, 0.665f, kit.Lit(0x7A8086));
    kit.Rect(0.82f, 0.5f, 0.97f, 0.78f, kit.Lit(0xDCD6CA));
    // The guard house window shows the sky colour while the lamps are off and turns warmer with
    // Lamp.A, up to a mix of 0.8.
    kit.Rect(0.84f, 0.55f, 0.95f, 0.65f, Mix(kit.Light().SkyBottom, Hex(0xFFE2A8), kit.Light().Lamp.A * 0.8f));
    kit.Rect(0.81f, 0.48f, 0.98f, 0.51f, kit.Lit(0x8A8478));
    for (float u : {0.245f, 0.755f}) {
        kit.Rect(u - 0.012f, 0.27f, u + 0.012f, 0.3f, kit.Lit(0xF3EFE4));
        kit.Lamp(u, 0.285f, 0.08f, 0.7f);
    }
    // Long evening shadows of the pillars.
    if (kit.Light().Sun.A > 0 && !kit.Light().IsNight()) {
        // Each shadow's upper edge matches the foot of its pillar at v 0.8, so moving a pillar
        // means moving its shadow. They are translucent and come last to darken the ground already
        // painted.
        kit.Poly({{0.2f, 0.8f}, {0.29f, 0.8f}, {0.62f, 1.0f}, {0.44f, 1.0f}}, Colour{0.1f, 0.05f, 0.15f, 0.25f});
        kit.Poly({{0.71f, 0.8f}, {0.8f, 0.8f}, {1.1f, 1.0f}, {0.95f, 1.0f}}, Colour{0.1f, 0.05f, 0.15f, 0.25f});
    }
}

void PaintStreet(SceneKit& kit, int variant, const std::string& board)
{
    // This rectangle is the far end of the street. The road, house fronts and people are all
    // placed in perspective from it, with depth 0 nearest the viewer.
    const Room r{0.4f, 0.28f, 0.6f, 0.56f};
    kit.Sky(0, 0, 1, 0.6f, 0.5f, 0.2f);
    Skyline(kit, 0.56f, 0.12f, 0x8A8FA8);
    kit.Poly({{0, 1}, {r.Left, r.Bottom}, {r.Right, r.Bottom}, {1, 1}},
             Paint::Linear(kit.P(0, r.Bottom), kit.P(0, 1), kit.Lit(0xB5ADA0), kit.Lit(0xCFC6B6)));
    kit.FloorLines(r, 8, kit.Lit(0x9E968A));
    const uint32_t walls[] = {0xE8D5B5, 0xC9D6DF, 0xE3B7A0, 0xD8E0C8, 0xF0E6D2, 0xBFC9D9};
    const uint32_t signs[] = {0xD64541, 0x2E86DE, 0xF39C12, 0x27AE60, 0x8E44AD, 0x16A085};
    const char* names[] = {"奶茶", "书店", "服装", "电玩", "面包", "花店", "文具", "烧烤"};
    // k runs on across both sides, so the eight shops take eight numbers in a row and each name
    // appears once. It also picks wall and sign colours and one of three heights. The variant must
    // not be negative, because k is used as an array index.
    int k = variant * 3;
    for (int side : {-1, 1}) {
        for (int b = 0; b < 4; ++b, ++k) {
            const float d0 = b * 0.25f, d1 = d0 + 0.24f;
            const float top = -0.25f - (k % 3) * 0.12f;
            kit.WallQuad(r, side, d0, d1, top, 1.0f, kit.Lit(walls[k % 6]));
            for (int row = 0; row < 3; ++row)
                kit.WallQuad(r, side, d0 + 0.04f, d1 - 0.04f, top + 0.12f + row * 0.18f, top + 0.22f + row * 0.18f,
                             kit.Light().IsNight() ? Hex(0xFFD98A, 0.85f) : Mix(kit.Light().SkyBottom, kit.Lit(0x7E93AA), 0.5f));
            kit.WallQuad(r, side, d0 + 0.01f, d1 - 0.01f, 0.56f, 0.66f, kit.Lit(signs[k % 6]));
            kit.WallQuad(r, side, d0 + 0.03f, d1 - 0.03f, 0.69f, 0.97f,
                         Paint::Linear(kit.P(0, 0.6f), kit.P(0, 1), Hex(0xFFF2D8), Hex(0xE6D2B0)));
            const Point label = kit.WallPoint(r, side, (d0 + d1) / 2, 0.61f);
            const Point edge = kit.WallPoint(r, side, d0, 0.56f), edge2 = kit.WallPoint(r, side, d0, 0.66f);
            // The text is sized from the sign's near edge, its tallest part, and capped at 0.045
            // of the picture height. A sign 0.05 high gives 0.035, while one 0.1 high would give
            // 0.07 and is held at 0.045.
            const float size = std::min((edge2.Y - edge.Y) * kit.H() * 0.7f, kit.H() * 0.045f);
            kit.Label(names[k % 8], label.X, label.Y, size, Hex(0xFFFFFF));
            kit.Lamp(label.X, label.Y + 0.1f, 0.08f, 0.4f);
        }
    }
    if (variant == 1) {  // bunting strung across the street
        for (int i = 0; i < 14; ++i) {
            // Dividing by 14 rather than 13 puts the last flag's left corner at 0.86, so its width
            // of 0.05 still ends before the string does at 0.92.
            const float t = i / 14.0f, u = Lerp(0.08f, 0.92f, t);
            const float v = 0.2f + 0.05f * std::sin(t * std::numbers::pi_v<float>);
            kit.Poly({{u, v}, {u + 0.05f, v}, {u + 0.025f, v + 0.05f}}, kit.Lit(signs[i % 6]));
        }
        kit.Line(0.08f, 0.2f, 0.92f, 0.2f, 2, kit.Lit(0x555555));
    }
    const uint32_t people[] = {0x4F6D9A, 0xB85450, 0x5A8F5A, 0x8A6AA8, 0xC49A3A, 0x3F8F9F, 0x7F7F7F};
    for (int i = 0; i < 7; ++i) {
        // Since 37 and 53 share no factor with 7, the remainders visit all seven values once, so
        // no two people share a depth or a place across the street. Person 1 gets depth 0.15 + 2 *
        // 0.1 = 0.35 and place 0.2 + 4 * 0.1 = 0.6.
        const float depth = 0.15f + (i * 37 % 7) * 0.1f;
        const Point p = kit.FloorPoint(r, depth, 0.2f + (i * 53 % 7) * 0.1f);
        // Figures shrink with distance: about 0.27 high at depth 0.15 and 0.13 at depth 0.75.
        PaintPasserby(kit, p.X, p.Y, 0.3f * (1 - depth * 0.75f), kit.Lit(people[(i + variant) % 7]));
    }
}

void PaintBusStop(SceneKit& kit, int variant, const std::string& board)
{
    kit.Sky(0, 0, 1, 0.58f, 0.15f, 0.6f);
    Skyline(kit, 0.58f, 0.2f, 0x6E7088);
    kit.Rect(0, 0.58f, 1, 0.72f, kit.Lit(0xB3AEA6));
    kit.Rect(0, 0.7f, 1, 0.73f, kit.Lit(0xDCD8D0));
    kit.Rect(0, 0.73f, 1, 1, Paint::Linear(kit.P(0, 0.73f), kit.P(0, 1), kit.Lit(0x5A5C62), kit.Lit(0x3E4046)));
    for (float u = 0.02f; u < 1; u += 0.16f)
        kit.Rect(u, 0.86f, u + 0.09f, 0.875f, kit.Lit(0xF2F2EE));
    // Shelter: roof, posts, glass back, a lit advertisement, the bench.
    kit.Poly({{0.3f, 0.18f}, {0.86f, 0.18f}, {0.84f, 0.245f}, {0.32f, 0.245f}}, kit.Lit(0x3D5A80));
    kit.Rect(0.33f, 0.245f, 0.345f, 0.68f, kit.Lit(0x8A9199));
    kit.Rect(0.815f, 0.245f, 0.83f, 0.68f, kit.Lit(0x8A9199));
    // The glass is translucent, so the skyline painted earlier shows through. The advertisement
    // and bench come after it and keep their full colour.
    kit.Rect(0.345f, 0.26f, 0.815f, 0.6f, Colour{0.75f, 0.88f, 0.95f, 0.28f});
    // The poster colours skip kit.Lit, so the scene's light does not tint them, as suits a panel
    // lit from within.
    kit.Rect(0.66f, 0.29f, 0.8f, 0.58f, Paint::Linear(kit.P(0, 0.29f), kit.P(0, 0.58f), Hex(0xF7C9A8), Hex(0xC86A8A)));
    kit.Label("城市", 0.73f, 0.38f, kit.H() * 0.045f, Hex(0xFFFFFF));
    kit.Label("生活", 0.73f, 0.45f, kit.H() * 0.045f, Hex(0xFFFFFF));
    if (kit.Light().Lamp.A > 0)
        kit.Target().Glow(0.73f * kit.W(), 0.43f * kit.H(), kit.W() * 0.12f, Hex(0xFFD0B0), 0.4f * kit.Light().Lamp.A);
    kit.Rect(0.4f, 0.5f, 0.62f, 0.525f, kit.Lit(0xA0724A));
    kit.Rect(0.42f, 0.525f, 0.43f, 0.6f, kit.Lit(0x555555));
    kit.Rect(0.59f, 0.525f, 0.6f, 0.6f, kit.Lit(0x555555));
    // The stop's sign and a street lamp.
    kit.Rect(0.217f, 0.2f, 0.225f, 0.7f, kit.Lit(0x777C82));
    kit.Sign(0.16f, 0.18f, 0.28f, 0.25f, board.empty() ? "公交站" : board, 0x1F5FA8, 0xFFFFFF);
    kit.Sign(0.165f, 0.255f, 0.275f, 0.3f, "12 · 35 · 107", 0xFFFFFF, 0x1F5FA8, 0.6f);
    kit.Rect(0.93f, 0.1f, 0.94f, 0.72f, kit.Lit(0x4A4E54));
    kit.Line(0.935f, 0.1f, 0.88f, 0.09f, 8, kit.Lit(0x4A4E54));
    // The lamp head changes to a warm white once Lamp.A is above zero, and the light itself is
    // added just below it.
    kit.Ellipse(0.875f, 0.1f, 0.02f, 0.012f, kit.Light().Lamp.A > 0 ? Hex(0xFFF2C8) : kit.Lit(0xCCCCCC));
    kit.Lamp(0.875f, 0.12f, 0.22f, 0.8f);
    kit.Lamp(0.58f, 0.25f, 0.25f, 0.35f);
    (void)variant;
}

// Variant 1 is the walkway on top of the wall and variant 2 the moat outside, and both return
// early. Any other value gives the park in front of the wall.
void PaintCityWall(SceneKit& kit, int variant, const std::string& board)
{
    const Colour stone = kit.Lit(0x8F8A80), mortar = kit.Lit(0x77726A);
    if (variant == 1) {
        // On top of the wall: the walkway runs away between two parapets.
        const Room r{0.46f, 0.42f, 0.54f, 0.47f};
        kit.Sky(0, 0, 1, 0.5f, 0.75f, 0.3f);
        Skyline(kit, 0.47f, 0.06f, 0x9AA0B0);
        GateTower(kit, 0.5f, 0.43f, 0.12f);  // the next gate tower at the far end of the walk
        kit.Rect(0.43f, 0.43f, 0.57f, 0.47f, stone);
        kit.Poly({{0, 1}, {r.Left, r.Bottom}, {r.Right, r.Bottom}, {1, 1}},
                 Paint::Linear(kit.P(0, r.Bottom), kit.P(0, 1), kit.Lit(0x9E988C), kit.Lit(0xB9B2A4)));
        // Joints run from depth 0.1 to 0.9, leaving out the two ends, where they would fall on the
        // floor's own edges.
        for (int i = 1; i < 10; ++i) {
            const Point a = kit.FloorPoint(r, i / 10.0f, 0), b = kit.FloorPoint(r, i / 10.0f, 1);
            kit.Line(a.X, a.Y, b.X, b.Y, 2, mortar);
        }
        for (int side : {-1, 1}) {
            kit.WallQuad(r, side, 0, 1, 0.62f, 1.0f, stone);
            for (int m = 0; m < 12; ++m) {
                const float d0 = m / 12.0f, d1 = d0 + 0.045f;
                // Each block reaches down to 0.63, slightly into the parapet that starts at 0.62,
                // so no gap shows between them.
                kit.WallQuad(r, side, d0, d1, 0.48f, 0.63f, stone);
            }
        }
        for (int i = 0; i < 4; ++i) {
            const float depth = 0.2f + i * 0.2f;
            const Point a = kit.WallPoint(r, -1, depth, 0.4f);
            kit.Lamp(a.X, a.Y, 0.05f, 0.4f);
        }
        (void)board;
        return;
    }
    kit.Sky(0, 0, 1, 0.45f, 0.8f, 0.35f);
    if (variant == 2)
        Skyline(kit, 0.33f, 0.08f, 0x9AA0B0);
    // The wall across the middle distance with its tower and gate arch.
    kit.Rect(0, 0.3f, 1, 0.56f, stone);
    Bricks(kit, 0, 0.3f, 1, 0.56f, mortar);
    Battlements(kit, 0, 1, 0.3f, 0.03f, stone);
    // The tower, the arch and the start of the park path all use this position, which keeps them
    // in line.
    const float towerU = variant == 2 ? 0.68f : 0.5f;
    GateTower(kit, towerU, 0.3f, 0.26f);
    kit.Ellipse(towerU, 0.45f, 0.04f, 0.06f, kit.Lit(0x2A2624));
    // The ellipse forms the rounded top of the arch and this rectangle the straight part below.
    // Both are 0.04 to each side, so change them together.
    kit.Rect(towerU - 0.04f, 0.45f, towerU + 0.04f, 0.56f, kit.Lit(0x2A2624));
    if (variant == 2) {
        // Outside the wall: the moat with the wall's reflection.
        kit.Rect(0, 0.56f, 1, 0.66f, Paint::Linear(kit.P(0, 0.56f), kit.P(0, 0.66f), kit.Lit(0x5D7F96), kit.Lit(0x7FA3B8)));
        for (int i = 0; i < 10; ++i) {
            // Ripples start between v 0.575 and 0.65 and are 0.003 thick, so they stay inside the
            // water, which ends at 0.66. Position and length are drawn in separate steps, which
            // fixes the order of the random draws.
            const float u = kit.Random(0, 0.95f), v = 0.575f + kit.Random(0, 0.075f);
            kit.Rect(u, v, u + kit.Random(0.03f, 0.08f), v + 0.003f, Colour{1, 1, 1, 0.35f});
        }
        kit.Rect(0, 0.66f, 1, 1, Paint::Linear(kit.P(0, 0.66f), kit.P(0, 1), kit.Lit(0x7FAE62), kit.Lit(0x5E8E48)));
        for (float u : {0.08f, 0.25f, 0.9f})
            PaintTree(kit, u, 0.82f, 0.45f);
        return;
    }
    // A park before the wall: lawn, winding path, trees, lamps, a bench.
    kit.Rect(0, 0.56f, 1, 1, Paint::Linear(kit.P(0, 0.56f), kit.P(0, 1), kit.Lit(0x86B86A), kit.Lit(0x5E9448)));
    // The path leaves the arch 0.06 wide, inside its 0.08, then swings right, left and right
    // again. It widens to 0.12, 0.16 and 0.3 towards the viewer to suggest distance.
    kit.Poly({{towerU - 0.03f, 0.56f}, {towerU + 0.03f, 0.56f}, {0.62f, 0.7f}, {0.58f, 0.82f}, {0.75f, 1.0f},
              {0.45f, 1.0f}, {0.42f, 0.82f}, {0.5f, 0.7f}},
             kit.Lit(0xD9C9A8));
    // Trees further right stand lower in the picture, from about 0.71 to 0.79, so the row seems to
    // come forward.
    for (float u : {0.04f, 0.16f, 0.3f}) PaintTree(kit, u, 0.7f + u * 0.3f, 0.42f);
    for (float u : {0.8f, 0.92f}) PaintTree(kit, u, 0.75f, 0.45f);
    for (float u : {0.38f, 0.66f}) {
        kit.Rect(u - 0.003f, 0.58f, u + 0.003f, 0.78f, kit.Lit(0x3A3A3A));
        kit.Ellipse(u, 0.575f, 0.01f, 0.015f, kit.Light().Lamp.A > 0 ? Hex(0xFFF2C8) : kit.Lit(0xEEEEEE));
        kit.Lamp(u, 0.58f, 0.1f, 0.7f);
    }
    kit.Rect(0.7f, 0.82f, 0.8f, 0.835f, kit.Lit(0x8A5A32));
    kit.Rect(0.7f, 0.8f, 0.8f, 0.81f, kit.Lit(0x8A5A32));
    kit.Rect(0.705f, 0.835f, 0.71f, 0.87f, kit.Lit(0x3A3A3A));
    kit.Rect(0.79f, 0.835f, 0.795f, 0.87f, kit.Lit(0x3A3A3A));
    (void)board;
}

void PaintObservatory(SceneKit& kit, int variant, const std::string& board)
{
    kit.Sky(0, 0, 1, 0.6f, 0.2f, 0.3f);
    kit.Poly({{0, 0.62f}, {0.2f, 0.5f}, {0.45f, 0.55f}, {0.7f, 0.47f}, {1, 0.56f}, {1, 1}, {0, 1}}, kit.Lit(0x8DAE8A));
    kit.Poly({{0, 0.75f}, {0.3f, 0.62f}, {0.6f, 0.64f}, {1, 0.7f}, {1, 1}, {0, 1}},
             Paint::Linear(kit.P(0, 0.62f), kit.P(0, 1), kit.Lit(0x79A865), kit.Lit(0x5A8A48)));
    // The main dome on its drum, a small dome beside it, steps up to the door.
    kit.Rect(0.4f, 0.38f, 0.62f, 0.66f, kit.Lit(0xF1EFEA));
    kit.Rect(0.4f, 0.37f, 0.62f, 0.39f, kit.Lit(0xC9C6BE));
    // The dome is 0.125 to each side of 0.51, so it overhangs the drum by 0.015 at both edges. The
    // gradient's two points differ only in u, which shades it from left to right as a round
    // surface.
    kit.Target().FillPolygon(DomePoints(kit, 0.51f, 0.38f, 0.125f, 0.2f),
                             Paint::Linear(kit.P(0.39f, 0), kit.P(0.63f, 0), kit.Lit(0xE6EAF0), kit.Lit(0x9AA3AE)));
    // The dark slit spans 0.18 to 0.38, exactly the dome's top and foot, so it must follow any
    // change to the dome's height.
    kit.Poly({{0.495f, 0.18f}, {0.525f, 0.18f}, {0.53f, 0.38f}, {0.49f, 0.38f}}, kit.Lit(0x3A4250));
    kit.Rect(0.48f, 0.52f, 0.54f, 0.66f, kit.Lit(0x6E5A46));
    // Each step starts where the one above ends and is 0.01 wider on both sides, going from 0.46
    // to 0.56 at the door to 0.42 to 0.6 at the bottom. Alternate tints keep the steps apart.
    for (int i = 0; i < 5; ++i)
        kit.Rect(0.46f - i * 0.01f, 0.66f + i * 0.015f, 0.56f + i * 0.01f, 0.675f + i * 0.015f, kit.Lit(i % 2 ? 0xD6D0C4 : 0xC8C1B4));
    for (int i = 0; i < 3; ++i)
        kit.Rect(0.42f + i * 0.07f, 0.43f, 0.45f + i * 0.07f, 0.48f, Mix(kit.Light().SkyBottom, kit.Lit(0x6E86A0), 0.6f));
    kit.Rect(0.72f, 0.48f, 0.82f, 0.64f, kit.Lit(0xF1EFEA));
    kit.Target().FillPolygon(DomePoints(kit, 0.77f, 0.48f, 0.055f, 0.09f), kit.Lit(0xC4CAD2));
    kit.Sign(0.12f, 0.6f, 0.3f, 0.67f, board.empty() ? "星海天文台" : board, 0x2B4C7E, 0xFFFFFF);
    kit.Rect(0.2f, 0.67f, 0.21f, 0.76f, kit.Lit(0x5A4A3A));
    for (float u : {0.05f, 0.33f, 0.9f, 0.97f})
        PaintTree(kit, u, 0.72f + u * 0.05f, 0.35f);
    (void)variant;
}

}  // namespace ArtTool
