// The slider: range, whole numbers, notification and the pointer.

#include "platform/UI/UiTestSupport.h"

#include "platform/UI/Slider.h"

using namespace Platform;
using UiTest::MakeImage;
using UiTest::MakeRect;

namespace {

// Puts a slider 1000 pixels wide at the screen centre and drives it through its setters and the
// pointer. With the range of 0 to 1, an offset x from the centre stands for the value (x + 500) /
// 1000, which is where the pointer test gets its numbers.
class SliderTest : public UiTest::UiFixture {
protected:
    SliderTest()
    {
        Canvas* canvas = UiTest::MakeCanvas();
        Image* background = MakeImage("Slider", &canvas->GetTransform(), {0, 0}, {1000, 40});
        Control = background->GetGameObject().AddComponent<Slider>();
        // Both areas have stretched anchors and no size of their own, so they are as large as the
        // background and an anchor at 0.25 inside them lies a quarter along the track.
        RectTransform* fillArea = MakeRect("Fill Area", &background->GetTransform(), {0, 0}, {0, 0});
        fillArea->SetAnchors({0, 0}, {1, 1});
        Fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0});
        RectTransform* handleArea = MakeRect("Handle Area", &background->GetTransform(), {0, 0}, {0, 0});
        handleArea->SetAnchors({0, 0}, {1, 1});
        Handle = MakeImage("Handle", handleArea, {0, 0}, {20, 0})->GetRectTransform();
        Control->SetFillRect(Fill);
        Control->SetHandleRect(Handle);
        Control->OnValueChanged.Subscribe([this](float value) { Changes.push_back(value); });
        Frame();
    }

    Slider* Control;
    RectTransform* Fill;
    RectTransform* Handle;
    std::vector<float> Changes;
};

TEST_F(SliderTest, ValuesStayInRangeAndWholeNumbersRoundHalvesToEven)
{
    Control->SetMaxValue(10);
    Control->SetWholeNumbers(true);
    struct Case {
        float Given, Expected;
    };
    const Case cases[] = {{3.4f, 3}, {2.5f, 2}, {3.5f, 4}, {-4, 0}, {12, 10}, {9.6f, 10}};
    // One slider goes through the cases in turn, so Changes becomes the history of the whole
    // table.
    for (const Case& c : cases) {
        Control->SetValue(c.Given);
        EXPECT_FLOAT_EQ(Control->Value(), c.Expected) << c.Given;
    }
    EXPECT_EQ(Changes, (std::vector<float>{3, 2, 4, 0, 10}));  // 9.6 gives 10 again: no change

    Changes.clear();
    Control->SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(Control->Value(), 7);
    EXPECT_TRUE(Changes.empty());
    Control->SetMaxValue(5);  // the range shrinks under the value: it follows and reports
    EXPECT_EQ(Changes, (std::vector<float>{5}));
    EXPECT_FLOAT_EQ(Control->NormalizedValue(), 1);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValue)
{
    Control->SetValue(0.25f);
    EXPECT_EQ(Fill->AnchorMax(), glm::vec2(0.25f, 1));
    EXPECT_EQ(Handle->AnchorMin(), glm::vec2(0.25f, 0));
    EXPECT_EQ(Handle->AnchorMax(), glm::vec2(0.25f, 1));
    // The anchors are read with no frame in between, so the setters must move them at once.
    // Counted from the right, 0.25 lies at 1 - 0.25 = 0.75.
    Control->SetDirection(SliderDirection::RightToLeft);
    EXPECT_EQ(Fill->AnchorMin(), glm::vec2(0.75f, 0));
    EXPECT_EQ(Handle->AnchorMin().x, 0.75f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer)
{
    ClickAt(At({-250, 0}));  // a quarter along
    EXPECT_NEAR(Control->Value(), 0.25f, 1e-5f);
    // At 0.25 the handle covers -260 to -240, so this press lands on the bare track.
    MoveTo(At({-200, 0}));
    Press();
    MoveTo(At({250, 5}));  // any movement drags a slider
    EXPECT_NEAR(Control->Value(), 0.75f, 1e-5f);
    MoveTo(At({900, 0}));  // past the end
    EXPECT_FLOAT_EQ(Control->Value(), 1);
    Release();

    // Taken by its handle, the slider does not jump to the pointer.
    Control->SetValue(0.5f);
    MoveTo(At({8, 0}));  // 8 right of the handle's centre
    Press();
    EXPECT_FLOAT_EQ(Control->Value(), 0.5f);
    // The grip of 8 is kept through the drag: 108 - 8 = 100, and (100 + 500) / 1000 = 0.6.
    MoveTo(At({108, 0}));
    EXPECT_NEAR(Control->Value(), 0.6f, 1e-5f);
    Release();

    // A slider that still listened would go to 0.05 here.
    Control->SetInteractable(false);
    ClickAt(At({-450, 0}));
    EXPECT_NEAR(Control->Value(), 0.6f, 1e-5f);
}

}  // namespace
