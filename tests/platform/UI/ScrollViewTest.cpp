// The scroll view: dragging, the wheel, the glide after a drag, the elastic ends, normalized
// positions and the value-changed report.

#include "platform/UI/UiTestSupport.h"

#include <cmath>

#include "platform/UI/RectMask.h"
#include "platform/UI/ScrollView.h"

using namespace Platform;
using UiTest::MakeImage;
using UiTest::MakeRect;

namespace {

class ScrollViewTest : public UiTest::UiFixture {
protected:
    ScrollViewTest()
    {
        Canvas* canvas = UiTest::MakeCanvas();
        Image* area = MakeImage("Scroll", &canvas->GetTransform(), {0, 0}, {400, 600});
        area->GetGameObject().AddComponent<RectMask>();
        View = area->GetGameObject().AddComponent<ScrollView>();
        View->Horizontal = false;
        Content = MakeRect("Content", &area->GetTransform(), {0, 0}, {0, 2000});
        Content->SetAnchors({0, 1}, {1, 1});
        Content->SetPivot({0.5f, 1});
        View->SetContent(Content);
        View->OnValueChanged.Subscribe([this](glm::vec2 position) { Reports.push_back(position.y); });
        Frame();
    }

    float Y() const { return Content->AnchoredPosition().y; }
    /// Runs frames until the content stops (at most `seconds`); returns the seconds it took.
    double Settle(double seconds = 10)
    {
        double elapsed = 0;
        while (elapsed < seconds) {
            const float before = Y();
            Frame();
            elapsed += 1.0 / 60;
            if (Y() == before && View->Velocity() == glm::vec2(0))
                break;
        }
        return elapsed;
    }

    ScrollView* View;
    RectTransform* Content;
    std::vector<float> Reports;
};

TEST_F(ScrollViewTest, ADragMovesTheContentAndItGlidesToAStop)
{
    EXPECT_FLOAT_EQ(View->VerticalNormalizedPosition(), 1);
    MoveTo(At({0, 0}));
    Press();
    for (int step = 1; step <= 4; ++step)
        MoveTo(At({0, 50.0f * step}));
    // The drag starts where the threshold was passed (50 up), so three steps of travel count.
    EXPECT_FLOAT_EQ(Y(), 150);
    EXPECT_GT(View->Velocity().y, 0);
    const size_t reportsWhileDragging = Reports.size();
    EXPECT_GE(reportsWhileDragging, 3u);
    Release();

    const double took = Settle();
    EXPECT_LT(took, 10);
    EXPECT_GT(Y(), 300);  // it glided on upwards
    EXPECT_LT(Y(), 1400);
    EXPECT_EQ(View->Velocity(), glm::vec2(0));
    EXPECT_GT(Reports.size(), reportsWhileDragging + 10);
    EXPECT_NEAR(Reports.back(), View->VerticalNormalizedPosition(), 1e-6f);

    // Stopped, the content stays put and nothing more is reported.
    const size_t settledReports = Reports.size();
    const float settled = Y();
    Frame();
    Frame();
    EXPECT_EQ(Y(), settled);
    EXPECT_EQ(Reports.size(), settledReports);
}

TEST_F(ScrollViewTest, TheWheelScrollsBySensitivityAndUpShowsWhatLiesAbove)
{
    View->ScrollSensitivity = 50;
    MoveTo(At({0, 0}));
    Wheel({0, -1});
    Wheel({0, -2});
    EXPECT_FLOAT_EQ(Y(), 150);
    Wheel({0, 1});
    EXPECT_FLOAT_EQ(Y(), 100);
    // Turned up past the top, the elastic end pulls the content back.
    Wheel({0, 4});
    EXPECT_LT(Y(), -90);  // the spring has only begun in the frame of the turn
    Settle();
    EXPECT_NEAR(Y(), 0, 0.01f);
    EXPECT_NEAR(View->VerticalNormalizedPosition(), 1, 1e-5f);
}

TEST_F(ScrollViewTest, AnElasticDragPastTheEndResistsAndSpringsBack)
{
    MoveTo(At({0, 0}));
    Press();
    MoveTo(At({0, -20}));
    MoveTo(At({0, -320}));  // 300 past the top
    const float pulled = Y();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300);  // the rubber band gives less than the pointer travelled
    Release();
    Settle();
    EXPECT_NEAR(Y(), 0, 0.01f);

    View->MovementType = ScrollMovementType::Clamped;
    Press();
    MoveTo(At({0, -340}));
    MoveTo(At({0, -640}));
    EXPECT_NEAR(Y(), 0, 0.01f);
    Release();
}

TEST_F(ScrollViewTest, NormalizedPositionsMapTheContentRange)
{
    View->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 1400);  // the content's bottom at the view's bottom
    View->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 700);
    EXPECT_FLOAT_EQ(View->VerticalNormalizedPosition(), 0.5f);

    // A move by the view's owner is reported too, at the next late update.
    Reports.clear();
    Content->SetAnchoredPosition({0, 1050});
    Frame();
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_FLOAT_EQ(Reports[0], 0.25f);

    // Content shorter than the view cannot scroll; it reads as being at its bottom end.
    Content->SetSizeDelta({0, 300});
    Content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(View->VerticalNormalizedPosition(), 0);
}

}  // namespace
