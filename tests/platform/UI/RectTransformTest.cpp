// Rect-transform layout (anchors, pivot, size, mirrored scale) and how a canvas is fitted to the
// screen by its scaler.

#include "platform/UI/UiTestSupport.h"

#include <cmath>

#include "platform/Tween/TransformTweens.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/GridLayoutGroup.h"
#include "platform/UI/RectTransformUtility.h"

using namespace Platform;
using UiTest::MakeRect;

namespace {

// Gives each test a parent without a canvas, so layout can be checked in plain local units. Tests
// that depend on the screen create a canvas of their own.
class RectTransformTest : public UiTest::UiFixture {
protected:
    RectTransformTest()
    {
        // A 400 × 300 parent whose rectangle runs from (-200, -150) to (200, 150).
        Parent = MakeRect("Parent", nullptr, {0, 0}, {400, 300});
    }
    RectTransform* Parent;
};

// Compares a rectangle given relative to its own pivot: X and Y are the offset of the lower-left
// corner from the pivot, not a place in the parent.
void ExpectRect(const UiRect& rect, UiRect expected)
{
    EXPECT_FLOAT_EQ(rect.X, expected.X);
    EXPECT_FLOAT_EQ(rect.Y, expected.Y);
    EXPECT_FLOAT_EQ(rect.Width, expected.Width);
    EXPECT_FLOAT_EQ(rect.Height, expected.Height);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle)
{
    struct Case {
        const char* Name;
        glm::vec2 AnchorMin, AnchorMax, Pivot, Position, Size;
        // Where the child's pivot lands, measured from the parent's pivot, which lies at the
        // parent's centre here.
        glm::vec2 ExpectedLocal;
        UiRect ExpectedRect;
    };
    // In the stretched case the size is added to the anchored span: 400 - 20 = 380 and 300 - 40 =
    // 260. In the top-left case the anchor is (-200, 150), so an offset of (10, -10) gives (-190,
    // 140), and the pivot at the top puts the rectangle from -50 to 0 in y.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {-50, -25, 100, 50}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {-190, -130, 380, 260}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {-190, 140}, {0, -50, 100, 50}},
        {"bottom edge, stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {0, -145}, {-200, 0, 400, 30}},
        {"right half, pivot right", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {200, 0}, {-200, -150, 200, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform* child = MakeRect(c.Name, Parent, {0, 0}, {0, 0});
        child->SetAnchors(c.AnchorMin, c.AnchorMax);
        child->SetPivot(c.Pivot);
        child->SetSizeDelta(c.Size);
        child->SetAnchoredPosition(c.Position);
        EXPECT_FLOAT_EQ(child->LocalPosition().x, c.ExpectedLocal.x);
        EXPECT_FLOAT_EQ(child->LocalPosition().y, c.ExpectedLocal.y);
        ExpectRect(child->Rect(), c.ExpectedRect);
    }
}

TEST_F(RectTransformTest, AParentsNewSizeReachesStretchedDescendants)
{
    RectTransform* child = MakeRect("Child", Parent, {0, 0}, {-20, -20});
    child->SetAnchors({0, 0}, {1, 1});
    RectTransform* corner = MakeRect("Corner", child, {0, 0}, {10, 10});
    corner->SetAnchors({1, 1}, {1, 1});
    // The child is 400 - 20 = 380 wide, so its right edge, where the corner is anchored, lies 190
    // from its centre.
    EXPECT_FLOAT_EQ(corner->LocalPosition().x, 190);

    // Only the parent is touched. The child becomes 600 - 20 = 580 wide and the grandchild moves
    // to 290 with it, while its y stays at (300 - 20) / 2 = 140.
    Parent->SetSizeDelta({600, 300});
    EXPECT_FLOAT_EQ(child->Rect().Width, 580);
    EXPECT_FLOAT_EQ(corner->LocalPosition().x, 290);
    EXPECT_FLOAT_EQ(corner->LocalPosition().y, 140);
}

TEST_F(RectTransformTest, LocalPositionAndAnchoredPositionStayTwoViewsOfOnePlace)
{
    RectTransform* child = MakeRect("Child", Parent, {0, 0}, {50, 50});
    child->SetAnchors({0, 0}, {0, 0});  // anchored at the parent's lower-left corner (-200, -150)
    child->SetAnchoredPosition({30, 40});
    EXPECT_EQ(child->LocalPosition(), glm::vec3(-170, -110, 0));

    // A transform tween moves the local position; the anchored position follows.
    child->SetLocalPosition({-100, -50, 3});
    // Measured from the anchor at (-200, -150), the local position (-100, -50) is (100, 100).
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(100, 100));
    TransformTweens::LocalMoveY(*child, 0, 0.5f);
    // Two frames of 0.3 pass the tween's 0.5, so it has reached its end and y is exactly 0
    // locally, 150 above the anchor. The z of 3 must come through unchanged.
    Frame(0.3);
    Frame(0.3);
    EXPECT_FLOAT_EQ(child->AnchoredPosition().y, 150);
    EXPECT_FLOAT_EQ(child->LocalPosition().z, 3);

    // A new parent keeps the anchored values when the world position need not stay.
    RectTransform* other = MakeRect("Other", nullptr, {0, 0}, {1000, 1000});
    child->SetParent(other, false);
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(100, 150));
    // The new parent's lower-left corner is at x -500, and the kept offset of 100 leads to -400.
    EXPECT_FLOAT_EQ(child->LocalPosition().x, -400);
}

TEST_F(RectTransformTest, NegativeScaleMirrorsAboutThePivot)
{
    RectTransform* canvasRect = Parent;
    RectTransform* child = MakeRect("Mirrored", canvasRect, {100, 0}, {40, 20});
    child->SetPivot({0, 0.5f});  // the rectangle extends to the right of its pivot…
    child->SetLocalScale({-1, 1, 1});  // …until the mirror turns it to the left
    glm::vec3 corners[4];
    child->GetWorldCorners(corners);
    // The pivot is on the rectangle's left edge at x 100, and the mirror leaves the pivot in
    // place. The opposite edge goes to 100 - 40 = 60.
    EXPECT_FLOAT_EQ(corners[0].x, 100);  // lower-left in local terms
    EXPECT_FLOAT_EQ(corners[2].x, 60);   // upper-right in local terms lies left of it on screen
    // The rectangle is given before scaling, so its width stays positive under a mirror.
    EXPECT_FLOAT_EQ(child->Rect().Width, 40);

    // Axis 0 is the width. The size asked for is the unscaled one, so the negative scale does not
    // turn it round.
    child->SetSizeWithCurrentAnchors(0, 80);
    EXPECT_FLOAT_EQ(child->Rect().Width, 80);
}

TEST_F(RectTransformTest, ScreenPointsMapIntoAMirroredRectangle)
{
    Canvas* canvas = UiTest::MakeCanvas();
    RectTransform* child = MakeRect("Mirrored", &canvas->GetTransform(), {0, 0}, {200, 100});
    child->SetLocalScale({-1, 1, 1});
    Frame();
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*child, At({50, 10}), local));
    // The mirror flips x only: 50 to the right on the screen is -50 in the child's own
    // coordinates, and y keeps its 10.
    EXPECT_FLOAT_EQ(local.x, -50);
    EXPECT_FLOAT_EQ(local.y, 10);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*child, At({99, 0})));
    // The child reaches 100 to either side of its centre with or without the mirror, so 99 is
    // inside and 101 outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*child, At({101, 0})));
}

TEST_F(RectTransformTest, GridPlacesActiveChildrenRowByRow)
{
    Parent->SetSizeDelta({1000, 800});
    auto* grid = Parent->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->CellSize = {200, 250};
    grid->Spacing = {50, 25};
    grid->Constraint = GridConstraint::FixedColumnCount;
    grid->ConstraintCount = 4;
    std::vector<RectTransform*> cells;
    // The cells start at 10 by 10 and must end at the grid's cell size, which the last check of
    // this test confirms.
    for (int i = 0; i < 6; ++i)
        cells.push_back(MakeRect("Cell" + std::to_string(i), Parent, {0, 0}, {10, 10}));
    cells[1]->GetGameObject().SetActive(false);  // hidden cells give up their place
    grid->ApplyLayout();

    // Upper-left corners relative to the parent's upper-left corner (-500, 400).
    auto corner = [&](int i) {
        // The rectangle is relative to the cell's pivot, so the local position is added to reach
        // the parent's space. Then y is turned round to grow downwards, as rows do.
        const UiRect rect = cells[static_cast<size_t>(i)]->Rect();
        const glm::vec3 at = cells[static_cast<size_t>(i)]->LocalPosition();
        return glm::vec2(at.x + rect.X + 500, 400 - (at.y + rect.Y + rect.Height));
    };
    // A column step is 200 + 50 = 250 and a row step 250 + 25 = 275. With cell 1 hidden, cell 2
    // takes column 1, cell 4 takes column 3 and cell 5 opens the second row.
    EXPECT_EQ(corner(0), glm::vec2(0, 0));
    EXPECT_EQ(corner(2), glm::vec2(250, 0));
    EXPECT_EQ(corner(4), glm::vec2(750, 0));
    EXPECT_EQ(corner(5), glm::vec2(0, 275));
    cells[1]->GetGameObject().SetActive(true);
    grid->ApplyLayout();
    // With cell 1 back, cell 5 is the sixth in line again: second row, second column.
    EXPECT_EQ(corner(5), glm::vec2(250, 275));
    EXPECT_EQ(cells[5]->Size(), glm::vec2(200, 250));
}

TEST_F(RectTransformTest, TheScalerMatchesWidthHeightOrBetween)
{
    struct Case {
        glm::ivec2 Screen;
        float Match;
        float ExpectedScale;
    };
    // The reference is 2400 by 1350. Match 0 takes the width ratio and 1 the height ratio: 2400 by
    // 1080 gives 1 and 0.8. Halfway is the geometric mean, the root of 0.8 (about 0.894), not the
    // average of 0.9.
    const Case cases[] = {
        {{2400, 1350}, 0, 1},       {{2400, 1350}, 1, 1},    {{1200, 675}, 0.5f, 0.5f},
        {{1920, 1080}, 0, 0.8f},    {{2400, 1080}, 0, 1},    {{2400, 1080}, 1, 0.8f},
        {{2400, 1080}, 0.5f, std::sqrt(0.8f)},               {{1600, 1350}, 0, 2.0f / 3},
        {{1600, 1350}, 1, 1},
    };
    Canvas* canvas = UiTest::MakeCanvas();
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Screen.x) + "x" + std::to_string(c.Screen.y) + " match " + std::to_string(c.Match));
        Device.SetScreenSize(c.Screen);
        scaler->MatchWidthOrHeight = c.Match;
        Frame();
        EXPECT_NEAR(canvas->ScaleFactor(), c.ExpectedScale, 1e-5f);
        const glm::vec2 size = canvas->GetRectTransform()->Size();
        // The canvas is sized so that scaling it fills the screen: at 1920 by 1080 the scale of
        // 0.8 goes with a canvas of 2400 by 1350.
        EXPECT_NEAR(size.x * c.ExpectedScale, c.Screen.x, 1e-2f);
        EXPECT_NEAR(size.y * c.ExpectedScale, c.Screen.y, 1e-2f);
    }
    scaler->ScaleMode = CanvasScaleMode::ConstantPixelSize;
    scaler->ScaleFactor = 2;
    Frame();
    // In this mode the given factor is used as it is, whatever screen size the last case left
    // behind.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
}

TEST_F(RectTransformTest, ACanvasMakesWorldSpaceScreenPixels)
{
    // This screen has the proportions of the reference, so width and height both give a scale of
    // 0.8 and the match setting makes no difference.
    Device.SetScreenSize({1920, 1080});
    Canvas* canvas = UiTest::MakeCanvas();
    canvas->GetGameObject().AddComponent<CanvasScaler>();
    RectTransform* corner = MakeRect("Corner", &canvas->GetTransform(), {0, 0}, {100, 100});
    // Anchor and pivot both at the upper right put the rectangle's own upper-right corner exactly
    // on the canvas's.
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    Frame();
    // The upper-right corner of the 2400 × 1350 reference layout is the screen's upper-right pixel corner.
    glm::vec3 corners[4];
    corner->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 1920, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1080, 1e-3f);
    // The width of 100 layout units covers 100 × 0.8 = 80 screen pixels.
    EXPECT_NEAR(corners[0].x, 1920 - 80, 1e-3f);
}

}  // namespace
