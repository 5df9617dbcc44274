/*
 * Paints a standing character as layered flat shapes in a fixed design space that Pen maps onto
 * the real canvas. PaintFigure drives it: a shadow look takes the silhouette route, while any
 * other look is painted from back to front, from the back hair through body, head and features to
 * the fringe and marks. Nothing is sorted by depth, so the order of calls alone decides what
 * covers what. The outline follows once the figure is complete, and the labels come last. The look
 * gives colours, hair style and build; the Face found for the expression picks the features and
 * marks.
 */
#include "tools/arttool/FigurePainter.h"

#include "tools/arttool/Face.h"
#include "tools/arttool/SceneKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ArtTool {
namespace {

// Shape coordinates handed to Pen are in these units, with y growing downwards. What P and S
// return is in canvas pixels, and the two must not be mixed.
constexpr float c_DesignWidth = 1200;
constexpr float c_DesignHeight = 2400;

// Draws in the 1200 × 2400 design space, scaled and centred onto the canvas.
class Pen {
public:
    // Holds a reference, so the canvas must outlive the pen.
    Pen(Canvas& canvas) : m_Canvas(canvas)
    {
        // The smaller ratio wins, so the whole figure fits without being stretched. A 600 × 2400
        // canvas gives min(0.5, 1) = 0.5.
        m_Scale = std::min(canvas.Width() / c_DesignWidth, canvas.Height() / c_DesignHeight);
        m_OffsetX = (canvas.Width() - c_DesignWidth * m_Scale) / 2;
        // Spare width is split evenly, but spare height all goes above the figure, so the feet
        // stay at the bottom edge: that 600 × 2400 canvas leaves 2400 - 1200 = 1200 pixels on top.
        m_OffsetY = canvas.Height() - c_DesignHeight * m_Scale;
    }
    // Positions take scale and offset, lengths in S only the scale.
    Point P(float x, float y) const { return {m_OffsetX + x * m_Scale, m_OffsetY + y * m_Scale}; }
    float S(float length) const { return length * m_Scale; }
    // For drawing that the helpers below do not cover; such calls need values already put through
    // P and S.
    Canvas& C() { return m_Canvas; }

    void Poly(std::initializer_list<Point> points, const Paint& paint)
    {
        std::vector<Point> mapped;
        for (const Point& p : points)
            mapped.push_back(P(p.X, p.Y));
        m_Canvas.FillPolygon(mapped, paint);
    }
    // The rotation is passed on unchanged, as a uniform scale leaves angles alone. The same holds
    // for the angles in Arc.
    void Ellipse(float x, float y, float rx, float ry, const Paint& paint, float rotation = 0)
    {
        const Point c = P(x, y);
        m_Canvas.FillEllipse(c.X, c.Y, S(rx), S(ry), paint, rotation);
    }
    void Line(float x0, float y0, float x1, float y1, float width, const Paint& paint)
    {
        m_Canvas.Line(P(x0, y0), P(x1, y1), S(width), paint);
    }
    void Arc(float x, float y, float rx, float ry, float from, float to, float width, const Paint& paint)
    {
        const Point c = P(x, y);
        m_Canvas.Arc(c.X, c.Y, S(rx), S(ry), from, to, S(width), paint);
    }
    // Both ends share x = 0, so the colour changes only with height. The range need not match a
    // shape: pieces filled with one paint share one continuous gradient.
    Paint Vertical(float y0, float y1, const Colour& top, const Colour& bottom) const
    {
        return Paint::Linear(P(0, y0), P(0, y1), top, bottom);
    }

private:
    Canvas& m_Canvas;
    float m_Scale = 1, m_OffsetX = 0, m_OffsetY = 0;
};

// The eyes, brows, mouth and most of the head use literal positions around x = 600, so changing
// these two constants alone does not move the face.
constexpr float c_HeadX = 600, c_HeadY = 300;

// Has to run before the body and head, which then cover its middle. Styles without a branch here,
// such as "short" and "spiky", get no back hair.
void BackHair(Pen& pen, const CharacterLook& look)
{
    const Paint hair = pen.Vertical(120, 950, look.Hair.Scaled(0.85f), look.Hair.Scaled(0.7f));
    if (look.HairStyle == "long")
        pen.Poly({{430, 260}, {770, 260}, {820, 600}, {800, 980}, {600, 940}, {400, 980}, {380, 600}}, hair);
    else if (look.HairStyle == "bob")
        pen.Poly({{430, 250}, {770, 250}, {790, 480}, {740, 560}, {460, 560}, {410, 480}}, hair);
    else if (look.HairStyle == "ponytail")
        pen.Poly({{700, 170}, {780, 200}, {860, 420}, {830, 760}, {760, 820}, {780, 500}, {700, 260}}, hair);
    else if (look.HairStyle == "twintails") {
        // The two tails mirror each other about x = 600, so x on one side is 1200 - x on the
        // other, as with 380 and 820. Change both together.
        pen.Poly({{460, 200}, {380, 260}, {320, 520}, {340, 860}, {400, 900}, {400, 560}, {470, 300}}, hair);
        pen.Poly({{740, 200}, {820, 260}, {880, 520}, {860, 860}, {800, 900}, {800, 560}, {730, 300}}, hair);
    } else if (look.HairStyle == "bun")
        pen.Ellipse(600, 120, 95, 80, hair);
}

// Runs after the eyes and brows in a normal figure, so that the fringe falls over them. A style
// name not tested here gets the longer fringe with side locks.
void FrontHair(Pen& pen, const CharacterLook& look)
{
    const Paint hair = pen.Vertical(110, 420, look.Hair, look.Hair.Scaled(0.88f));
    // Crown and fringe: a cap over the top of the head with a jagged lower edge.
    if (look.HairStyle == "short" || look.HairStyle == "spiky") {
        pen.Poly({{440, 300}, {445, 200}, {500, 140}, {600, 120}, {700, 140}, {755, 200}, {760, 300}, {730, 250},
                  {690, 230}, {650, 262}, {600, 228}, {550, 262}, {500, 232}, {470, 262}},
                 hair);
        if (look.HairStyle == "spiky")
            pen.Poly({{480, 160}, {470, 90}, {540, 140}, {580, 70}, {620, 135}, {680, 80}, {690, 150}, {740, 120}, {730, 190}},
                     hair);
        // Leaves before the side locks and the shine, which belong only to the longer styles.
        return;
    }
    pen.Poly({{440, 340}, {438, 220}, {490, 150}, {600, 122}, {710, 150}, {762, 220}, {760, 340}, {730, 270},
              {700, 300}, {672, 250}, {630, 290}, {600, 246}, {560, 292}, {528, 250}, {498, 300}, {470, 270}},
             hair);
    // Side locks framing the face.
    pen.Poly({{440, 260}, {468, 300}, {470, 470}, {440, 520}, {425, 400}}, hair);
    pen.Poly({{760, 260}, {732, 300}, {730, 470}, {760, 520}, {775, 400}}, hair);
    pen.Line(540, 170, 590, 150, 6, Colour{1, 1, 1, 0.35f});  // shine
    pen.Line(610, 150, 660, 168, 6, Colour{1, 1, 1, 0.25f});
}

// `side` is -1 for the eye on the left of the picture and 1 for the right. Multiplying x offsets
// by it makes positive ones point away from the nose, so one set of numbers serves both eyes: the
// outer corner x + 34 * side is 506 for the eye at 540 and 694 for the one at 660.
void Eye(Pen& pen, float x, float y, const Face& face, const CharacterLook& look, int side)
{
    const Colour ink{0.16f, 0.12f, 0.12f, 1};
    // The shut shapes are plain strokes and return at once. Everything after the switch draws a
    // visible eyeball, from the white up to the lid.
    switch (face.EyeShape) {
    case Face::Eyes::Happy:
        pen.Arc(x, y + 12, 30, 24, 200, 340, 8, ink);
        return;
    case Face::Eyes::Closed:
        pen.Arc(x, y - 6, 30, 18, 20, 160, 7, ink);
        return;
    case Face::Eyes::Squeezed:
        // Eyes screwed shut: ">" on the left, "<" on the right.
        pen.Line(x + 28 * side, y - 14, x - 22 * side, y, 8, ink);
        pen.Line(x - 22 * side, y, x + 28 * side, y + 14, 8, ink);
        return;
    default:
        break;
    }
    const bool wide = face.EyeShape == Face::Eyes::Wide || face.EyeShape == Face::Eyes::Shocked;
    const float rx = wide ? 32 : 28, ry = wide ? 42 : 36;
    pen.Ellipse(x, y, rx, ry, Colour{1, 1, 1, 1});
    // Shock shows as a tiny iris in a large white: radius 10 in a 32 × 42 white, against 22 in the
    // usual 28 × 36.
    float irisY = y + 4, irisR = face.EyeShape == Face::Eyes::Shocked ? 10 : (wide ? 20 : 22);
    // Lifts the iris 16 units above its usual place; the pupil and highlight are placed from irisY
    // and follow it.
    if (face.EyeShape == Face::Eyes::LookUp)
        irisY = y - 12;
    pen.Ellipse(x, irisY, irisR, irisR * 1.3f, pen.Vertical(irisY - irisR, irisY + irisR, look.Eyes.Scaled(0.7f), look.Eyes));
    pen.Ellipse(x, irisY + 2, irisR * 0.45f, irisR * 0.6f, ink);
    pen.Ellipse(x - irisR * 0.35f, irisY - irisR * 0.5f, irisR * 0.3f, irisR * 0.3f, Colour{1, 1, 1, 0.95f});
    // Upper lid: its slope tells the mood.
    float inner = 0, outer = 0;
    // These offsets are added to y, so a positive one lowers that end of the lid. Sad drops the
    // outer corner by 14, Angry pulls the inner one down by 16.
    if (face.EyeShape == Face::Eyes::Sad) {
        inner = -6;
        outer = 14;
    } else if (face.EyeShape == Face::Eyes::Angry) {
        inner = 16;
        outer = -4;
    }
    // A half-shut lid lies just above the middle of the eye, the others near the top: with ry =
    // 36, y - 4 against y - 32.
    const float lidY = face.EyeShape == Face::Eyes::Half ? y - 4 : y - ry + 4;
    const float innerX = x - 34 * side, outerX = x + 34 * side;
    // The patch reaches from the lid line to 6 units above the white. It must come after the iris
    // it hides and before the lid stroke that covers its lower edge.
    if (face.EyeShape == Face::Eyes::Half || face.EyeShape == Face::Eyes::Sad || face.EyeShape == Face::Eyes::Angry) {
        // Skin over the part of the eye the lid covers.
        pen.Poly({{innerX, lidY + inner}, {outerX, lidY + outer}, {outerX, y - ry - 6}, {innerX, y - ry - 6}}, look.Skin);
    }
    pen.Line(innerX, lidY + inner, outerX, lidY + outer, 9, ink);
    pen.Line(outerX, lidY + outer, outerX + 10 * side, lidY + outer - 8, 7, ink);
}

// Takes the same `side` as Eye. Larger y is lower, so Angry turns a brow at 268 into a line from
// 284 beside the nose up to 260 at the temple.
void Brow(Pen& pen, float x, float y, const Face& face, const CharacterLook& look, int side)
{
    const Colour colour = look.Hair.Scaled(0.6f);
    float inner = 0, outer = 0, lift = 0;
    switch (face.BrowShape) {
    case Face::Brows::Raised: lift = -18; break;
    case Face::Brows::Angry: inner = 16; outer = -8; break;
    case Face::Brows::Sad: inner = -14; outer = 8; break;
    case Face::Brows::Flat: break;
    case Face::Brows::Neutral: outer = 2; break;
    }
    pen.Line(x - 30 * side, y + inner + lift, x + 30 * side, y + outer + lift, 9, colour);
}

// All shapes hang on one anchor point. Where a tongue or teeth show, the dark inside is drawn
// first and they go on top.
void Mouth(Pen& pen, const Face& face)
{
    const float x = 600, y = 412;
    const Colour ink{0.45f, 0.2f, 0.2f, 1}, inside{0.62f, 0.22f, 0.26f, 1}, tongue{0.95f, 0.55f, 0.58f, 1};
    switch (face.MouthShape) {
    case Face::Mouth::Calm: pen.Arc(x, y - 10, 22, 12, 30, 150, 6, ink); break;
    case Face::Mouth::Smile: pen.Arc(x, y - 16, 34, 20, 20, 160, 7, ink); break;
    case Face::Mouth::Grin:
        pen.Poly({{x - 42, y - 12}, {x + 42, y - 12}, {x + 30, y + 14}, {x, y + 26}, {x - 30, y + 14}}, inside);
        pen.Ellipse(x, y + 12, 20, 9, tongue);
        break;
    case Face::Mouth::Talk:
        pen.Ellipse(x, y, 18, 13, inside);
        pen.Ellipse(x, y + 5, 10, 5, tongue);
        break;
    case Face::Mouth::Small: pen.Ellipse(x, y, 11, 12, inside); break;
    // Uses the opposite half of the ellipse from Smile, 200 to 340 instead of 20 to 160, so the
    // curve bends the other way.
    case Face::Mouth::Frown: pen.Arc(x, y + 14, 28, 16, 200, 340, 7, ink); break;
    case Face::Mouth::Flat: pen.Line(x - 22, y, x + 22, y, 6, ink); break;
    // Thirteen points sample a sine up to 12.57, about 4π, which makes two full waves across 72
    // units, 7 high each way. The points go straight to the canvas, so they are mapped here.
    case Face::Mouth::Wavy: {
        std::vector<Point> wave;
        for (int i = 0; i <= 12; ++i) {
            const float t = i / 12.0f;
            wave.push_back(pen.P(x - 36 + 72 * t, y + std::sin(t * 12.57f) * 7));
        }
        pen.C().Polyline(wave, pen.S(6), ink);
        break;
    }
    case Face::Mouth::Gasp:
        pen.Ellipse(x, y + 6, 20, 28, inside);
        break;
    case Face::Mouth::Wail:
        pen.Poly({{x - 40, y - 4}, {x + 40, y - 4}, {x + 26, y + 30}, {x - 26, y + 30}}, inside);
        pen.Ellipse(x, y + 22, 18, 8, tongue);
        break;
    case Face::Mouth::Shout:
        pen.Poly({{x - 34, y + 14}, {x - 20, y - 6}, {x + 20, y - 6}, {x + 34, y + 14}, {x, y + 8}}, inside);
        pen.Line(x - 28, y - 4, x + 28, y - 4, 5, Colour{1, 1, 1, 1});
        break;
    }
}

// The flags are independent, and several may be set together. Runs after the fringe, so the hair
// does not cover the marks.
void Marks(Pen& pen, TextPainter& text, const Face& face)
{
    if (face.Blush) {
        pen.Ellipse(510, 385, 40, 16, Colour{1.0f, 0.45f, 0.5f, 0.35f});
        pen.Ellipse(690, 385, 40, 16, Colour{1.0f, 0.45f, 0.5f, 0.35f});
        for (int i = 0; i < 3; ++i) {
            pen.Line(490 + i * 16, 392, 500 + i * 16, 376, 4, Colour{0.9f, 0.3f, 0.35f, 0.5f});
            pen.Line(670 + i * 16, 392, 680 + i * 16, 376, 4, Colour{0.9f, 0.3f, 0.35f, 0.5f});
        }
    }
    if (face.Tears) {
        pen.Poly({{540, 350}, {556, 350}, {562, 470}, {536, 480}}, Colour{0.6f, 0.85f, 1.0f, 0.75f});
        pen.Poly({{648, 350}, {664, 350}, {668, 480}, {642, 470}}, Colour{0.6f, 0.85f, 1.0f, 0.75f});
    }
    if (face.Sweat) {
        pen.Poly({{770, 180}, {800, 250}, {770, 270}, {745, 248}}, Colour{0.55f, 0.8f, 1.0f, 0.9f});
        pen.Ellipse(772, 250, 26, 24, Colour{0.55f, 0.8f, 1.0f, 0.9f});
    }
    if (face.AngerMark) {
        const Colour red{0.9f, 0.15f, 0.15f, 1};
        pen.Arc(765, 150, 24, 24, 100, 170, 9, red);
        pen.Arc(815, 150, 24, 24, 10, 80, 9, red);
        pen.Arc(765, 200, 24, 24, 190, 260, 9, red);
        pen.Arc(815, 200, 24, 24, 280, 350, 9, red);
    }
    if (face.Gloom)
        for (int i = 0; i < 5; ++i)
            pen.Line(510 + i * 45, 170, 510 + i * 45, 250, 5, Colour{0.3f, 0.35f, 0.75f, 0.55f});
    // One style serves both the letters and the sparkles. Sleep has to come first, because the
    // sparkles replace the blue fill that the letters rely on.
    TextStyle style;
    style.Fill = {0.35f, 0.45f, 0.85f, 1};
    style.Outline = {1, 1, 1, 1};
    style.OutlineWidth = pen.S(5);
    if (face.Sleep) {
        // Each letter is smaller, further right and higher than the last: sizes 70, 55 and 40 at
        // (780, 190), (840, 130) and (900, 70).
        for (int i = 0; i < 3; ++i) {
            style.Size = pen.S(70.0f - i * 15);
            const Point at = pen.P(780 + i * 60, 190 - i * 60);
            text.Draw(pen.C(), "Z", at.X, at.Y, style);
        }
    }
    if (face.Sparkles) {
        style.Fill = {1.0f, 0.8f, 0.2f, 1};
        style.Size = pen.S(70);
        for (const Point at : {pen.P(420, 170), pen.P(785, 230)})
            text.Draw(pen.C(), "✦", at.X, at.Y, style);
    }
    if (face.Thinking) {
        // The dots grow as they rise away from the head, with radii 10, 14 and 18.
        for (int i = 0; i < 3; ++i)
            pen.Ellipse(790 + i * 40, 150 - i * 30, 10.0f + i * 4, 10.0f + i * 4, Colour{0.4f, 0.4f, 0.5f, 0.9f});
    }
}

// Works in layers, each hiding the raw upper edge of an earlier one. "boy" gets trousers and a
// tie, "woman" a long skirt, and any other Build the short pleated skirt.
void Body(Pen& pen, const CharacterLook& look)
{
    const Colour outfit = look.Outfit, dark = look.Outfit.Scaled(0.72f);
    const Colour skin = look.Skin, shadeSkin = look.Skin.Scaled(0.9f);
    const bool woman = look.Build == "woman", boy = look.Build == "boy";
    // Half the jacket's width. Sleeves, hands and torso are all measured from it and so move
    // together: 200 spans x = 400 to 800, 175 spans 425 to 775.
    const float shoulder = boy ? 200 : 175;
    // Legs first (the skirt or coat covers their tops), then shoes.
    if (boy) {
        const Paint trousers = pen.Vertical(1050, 2330, dark, dark.Scaled(0.85f));
        // One polygon makes both legs, which part at (600, 1250). Its top edge at 1050 lies under
        // the jacket, which reaches down to 1080.
        pen.Poly({{500, 1050}, {700, 1050}, {705, 2320}, {615, 2320}, {600, 1250}, {585, 2320}, {495, 2320}}, trousers);
        pen.Line(600, 1250, 600, 2300, 5, dark.Scaled(0.7f));
    } else {
        // Legs may start at 1300 because both skirts hang lower, to 1400 or 1950.
        const Paint legs = pen.Vertical(1300, 2330, skin, shadeSkin);
        pen.Poly({{520, 1300}, {590, 1300}, {585, 1900}, {575, 2320}, {530, 2320}, {515, 1900}}, legs);
        pen.Poly({{610, 1300}, {680, 1300}, {685, 1900}, {670, 2320}, {625, 2320}, {615, 1900}}, legs);
        const Colour socks = woman ? shadeSkin : Colour{0.98f, 0.98f, 0.98f, 1};
        pen.Poly({{516, 2000}, {586, 2000}, {577, 2320}, {528, 2320}}, socks);
        pen.Poly({{614, 2000}, {684, 2000}, {672, 2320}, {623, 2320}}, socks);
    }
    const Colour shoes{0.22f, 0.17f, 0.15f, 1};
    pen.Poly({{490, 2310}, {588, 2310}, {592, 2395}, {470, 2395}, {472, 2350}}, shoes);
    pen.Poly({{612, 2310}, {710, 2310}, {728, 2350}, {730, 2395}, {608, 2395}}, shoes);
    // Arms hang beside the body.
    const Paint sleeve = pen.Vertical(560, 1150, outfit, dark);
    pen.Poly({{600 - shoulder, 560}, {600 - shoulder + 80, 600}, {600 - shoulder + 60, 1120}, {600 - shoulder - 10, 1110},
              {600 - shoulder - 30, 640}},
             sleeve);
    pen.Poly({{600 + shoulder, 560}, {600 + shoulder - 80, 600}, {600 + shoulder - 60, 1120}, {600 + shoulder + 10, 1110},
              {600 + shoulder + 30, 640}},
             sleeve);
    // The top of the hand, 1160 - 56 = 1104, overlaps the end of the sleeve at 1110 to 1120, so no
    // gap opens at the wrist.
    pen.Ellipse(600 - shoulder + 25, 1160, 42, 56, skin);
    pen.Ellipse(600 + shoulder - 25, 1160, 42, 56, skin);
    // Torso: jacket over a white shirt, a ribbon or tie in the character's colour.
    pen.Poly({{560, 455}, {640, 455}, {645, 560}, {555, 560}}, shadeSkin);
    // Lower edge of the jacket. The skirts start 10 or 15 units above it, so that the two overlap.
    const float waist = boy ? 1080 : 1060;
    pen.Poly({{600 - shoulder, 555}, {600 + shoulder, 555}, {600 + shoulder - 20, 700}, {600 + shoulder - 75, waist},
              {600 - shoulder + 75, waist}, {600 - shoulder + 20, 700}},
             pen.Vertical(555, waist, outfit, dark));
    pen.Poly({{545, 550}, {655, 550}, {600, 720}}, Colour{0.98f, 0.98f, 0.97f, 1});
    pen.Line(600, 720, 600, waist, 5, dark.Scaled(0.75f));
    for (int i = 0; i < 3; ++i)
        pen.Ellipse(625, 780 + i * 90, 9, 9, Colour{0.85f, 0.75f, 0.4f, 1});
    if (boy) {
        pen.Poly({{585, 575}, {615, 575}, {628, 760}, {600, 800}, {572, 760}}, look.Theme);
    } else {
        pen.Poly({{600, 600}, {540, 570}, {545, 640}}, look.Theme);
        pen.Poly({{600, 600}, {660, 570}, {655, 640}}, look.Theme);
        pen.Ellipse(600, 603, 16, 16, look.Theme.Scaled(0.85f));
    }
    // Skirt or long coat.
    if (woman)
        pen.Poly({{600 - shoulder + 70, waist - 10}, {600 + shoulder - 70, waist - 10}, {760, 1950}, {440, 1950}},
                 pen.Vertical(waist, 1950, dark, dark.Scaled(0.8f)));
    else if (!boy) {
        pen.Poly({{505, waist - 15}, {695, waist - 15}, {790, 1400}, {410, 1400}}, pen.Vertical(waist, 1400, dark, dark.Scaled(0.85f)));
        for (int i = 1; i < 6; ++i) {
            // The pleats divide waist and hem into sixths and leave out the skirt's own edges. At
            // t = 1/6 a line runs from x = 537 to 473, fanning out as the skirt does.
            const float t = i / 6.0f;
            pen.Line(505 + 190 * t, waist - 10, 410 + 380 * t, 1395, 4, dark.Scaled(0.7f));
        }
        pen.Line(410, 1380, 790, 1380, 10, look.Theme.WithAlpha(0.8f));
    }
}

void Badge(Pen& pen, TextPainter& text, const CharacterLook& look)
{
    const Point a = pen.P(640, 650), b = pen.P(760, 700);
    pen.C().FillRoundRect(a.X, a.Y, b.X, b.Y, pen.S(8), Colour{1, 1, 1, 0.95f});
    pen.C().FillRect(a.X, a.Y, a.X + pen.S(12), b.Y, look.Theme);
    TextStyle style;
    style.Size = pen.S(30);
    style.Fill = look.Theme.Scaled(0.6f);
    style.Alignment = Align::Centre;
    // Shifted right by 6, half the 12-unit stripe, to centre the name on the white part. That part
    // is 108 units wide, so a limit of 100 leaves a small margin.
    text.DrawFitted(pen.C(), look.DisplayName, (a.X + b.X) / 2 + pen.S(6), (a.Y + b.Y) / 2, pen.S(100), style);
}

void ExpressionBubble(Pen& pen, TextPainter& text, const CharacterLook& look, const std::string& expression)
{
    TextStyle style;
    style.Size = pen.S(86);
    style.Fill = look.Theme.Scaled(0.55f);
    style.Alignment = Align::Centre;
    // The text is measured at its scaled size, so the width is in pixels, like every other value
    // here. Short expressions still get a bubble 200 units wide.
    const float width = std::max(text.Measure(expression, style.Size) + pen.S(70), pen.S(200));
    const Point centre = pen.P(1010, 175);
    const float h = pen.S(140);
    // Centred on x = 1010 unless that would cross the right edge; then it slides left. On a
    // 1200-wide canvas a 400-wide bubble would start at 810 but is moved to 792, ending 8 short of
    // the edge. Tail and texts are placed from `left` and follow.
    const float left = std::min(centre.X - width / 2, pen.C().Width() - width - pen.S(8));
    const Point tail[] = {{left + pen.S(30), centre.Y + h * 0.25f}, {left + pen.S(90), centre.Y + h * 0.45f},
                          {left - pen.S(60), centre.Y + h * 0.75f}};
    // The tail goes first, so the bubble hides its base and only the tip, pointing down towards
    // the head, remains visible.
    pen.C().FillPolygon(tail, look.Theme);
    // This shape is 6 units larger on each side than the white one drawn over it, which leaves a
    // border in the theme colour.
    pen.C().FillRoundRect(left - pen.S(6), centre.Y - h / 2 - pen.S(6), left + width + pen.S(6), centre.Y + h / 2 + pen.S(6),
                          h / 2 + pen.S(6), look.Theme);
    pen.C().FillRoundRect(left, centre.Y - h / 2, left + width, centre.Y + h / 2, h / 2, Colour{1, 1, 1, 0.97f});
    text.Draw(pen.C(), expression, left + width / 2, centre.Y, style);
    TextStyle name = style;
    name.Size = pen.S(44);
    name.Fill = Colour{1, 1, 1, 1};
    name.Outline = look.Theme.Scaled(0.6f);
    name.OutlineWidth = pen.S(5);
    text.Draw(pen.C(), look.DisplayName, left + width / 2, centre.Y + h / 2 + pen.S(50), name);
}

// `look` arrives with its hair already darkened by PaintFigure. Hair style and build still shape
// the silhouette, but no Face is used.
void ShadowFigure(Pen& pen, const CharacterLook& look)
{
    // A dark silhouette with a faint glow of its own colour and two pale eyes: someone unknown.
    const Paint body = pen.Vertical(100, 2400, Colour{0.1f, 0.08f, 0.14f, 0.96f}, Colour{0.16f, 0.12f, 0.2f, 0.85f});
    BackHair(pen, look);
    pen.Ellipse(c_HeadX, c_HeadY, 160, 185, body);
    FrontHair(pen, look);
    // Body takes its colours from the look, so it is given a copy with outfit, skin and theme
    // replaced.
    CharacterLook dark = look;
    dark.Outfit = Colour{0.12f, 0.1f, 0.16f, 1};
    dark.Skin = Colour{0.14f, 0.12f, 0.18f, 1};
    dark.Theme = Colour{0.2f, 0.16f, 0.26f, 1};
    Body(pen, dark);
    pen.Ellipse(545, 330, 26, 9, Colour{0.9f, 0.85f, 1.0f, 0.85f});
    pen.Ellipse(655, 330, 26, 9, Colour{0.9f, 0.85f, 1.0f, 0.85f});
}

}  // namespace

// Paints over whatever the canvas holds and does not clear it first, so it expects a fresh one.
void PaintFigure(Canvas& canvas, TextPainter& text, const CharacterLook& look, const std::string& expression,
                 const FigureOptions& options)
{
    Pen pen(canvas);
    if (look.Shadow) {
        // Only the hair changes in this copy. The outline and the bubble use the original look and
        // keep its real theme colour.
        CharacterLook shade = look;
        shade.Hair = Colour{0.12f, 0.1f, 0.16f, 1};
        ShadowFigure(pen, shade);
        // Rounding up keeps the outline at least one pixel wide on small canvases: at scale 0.1,
        // S(7) = 0.7 becomes 1.
        canvas.Outline(static_cast<int>(std::ceil(pen.S(7))), look.Theme.WithAlpha(0.8f));
    } else {
        const Face face = FaceForExpression(expression);
        // Back hair, then body, so that the head drawn next covers the top of the neck.
        BackHair(pen, look);
        Body(pen, look);
        // Head: face, ears, then the parts of the face, then the fringe over the forehead.
        pen.Ellipse(452, 330, 22, 38, look.Skin.Scaled(0.94f));
        pen.Ellipse(748, 330, 22, 38, look.Skin.Scaled(0.94f));
        // Gives the cheeks and chin but has a flat top at y = 250. The ellipse after it, from 130
        // to 380, rounds off the skull.
        pen.Poly({{450, 250}, {750, 250}, {745, 360}, {700, 440}, {600, 478}, {500, 440}, {455, 360}},
                 pen.Vertical(200, 480, look.Skin, look.Skin.Scaled(0.96f)));
        pen.Ellipse(c_HeadX, 255, 150, 125, look.Skin);
        Eye(pen, 540, 330, face, look, -1);
        Eye(pen, 660, 330, face, look, 1);
        Brow(pen, 540, 268, face, look, -1);
        Brow(pen, 660, 268, face, look, 1);
        pen.Line(600, 370, 596, 382, 4, look.Skin.Scaled(0.8f));
        Mouth(pen, face);
        FrontHair(pen, look);
        Marks(pen, text, face);
        canvas.Outline(static_cast<int>(std::ceil(pen.S(5))), look.Theme.Scaled(0.45f));
    }
    // Drawn after the outline, so the labels take no part in it. A shadow figure gets the bubble
    // but no badge.
    if (options.Labels) {
        if (!look.Shadow)
            Badge(pen, text, look);
        ExpressionBubble(pen, text, look, expression);
    }
}

}  // namespace ArtTool
