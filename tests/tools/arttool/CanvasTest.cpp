// The art tool's rasteriser: edges cover the share of a pixel they cross, and straight-alpha
// colours composite as the game's pictures expect.

#include "tools/arttool/Canvas.h"

#include <gtest/gtest.h>

namespace {

using ArtTool::Canvas;
using ArtTool::Colour;

TEST(ArtCanvas, AnEdgeCoversTheShareOfThePixelItCrosses)
{
    struct Case {
        float Right;  // a white rectangle from x 0 to Right over one row
        int X;
        int Alpha;
    };
    const Case cases[] = {{2.0f, 1, 255}, {2.5f, 2, 128}, {2.25f, 2, 64}, {2.5f, 3, 0}, {0.75f, 0, 191}};
    for (const Case& c : cases) {
        Canvas canvas(4, 1);
        canvas.FillRect(0, 0, c.Right, 1, Colour{1, 1, 1, 1});
        EXPECT_NEAR(canvas.Get(c.X, 0).A * 255, c.Alpha, 1) << "right edge " << c.Right << ", pixel " << c.X;
    }
}

TEST(ArtCanvas, TranslucentColoursCompositeWithStraightAlpha)
{
    Canvas canvas(1, 1);
    canvas.Blend(0, 0, Colour{1, 0, 0, 0.5f}, 1);
    canvas.Blend(0, 0, Colour{0, 0, 1, 0.5f}, 1);
    const Colour c = canvas.Get(0, 0);
    // Over: alpha 0.75; the colour is the alpha-weighted mix, not darkened towards black.
    EXPECT_NEAR(c.A, 0.75f, 0.01f);
    EXPECT_NEAR(c.R, 1.0f / 3, 0.01f);
    EXPECT_NEAR(c.B, 2.0f / 3, 0.01f);
    canvas.Blend(0, 0, Colour{0, 1, 0, 1}, 1);
    EXPECT_NEAR(canvas.Get(0, 0).G, 1.0f, 0.01f);
    EXPECT_NEAR(canvas.Get(0, 0).A, 1.0f, 0.01f);
}

TEST(ArtCanvas, AnInnerOutlineCutsAHoleAndRowsAreStoredBottomFirst)
{
    Canvas canvas(8, 8);
    const std::vector<std::vector<ArtTool::Point>> ring = {{{0, 0}, {8, 0}, {8, 8}, {0, 8}}, {{2, 2}, {6, 2}, {6, 6}, {2, 6}}};
    canvas.FillPath(ring, Colour{1, 1, 1, 1});
    EXPECT_EQ(canvas.Get(1, 1).A, 1.0f);
    EXPECT_EQ(canvas.Get(4, 4).A, 0.0f);
    Canvas tall(1, 2);
    tall.Set(0, 0, Colour{1, 0, 0, 1});  // the top row
    EXPECT_EQ(tall.Pixels()[4], 255) << "the top row is the second stored";
    EXPECT_EQ(tall.Pixels()[0], 0);
}

}  // namespace
