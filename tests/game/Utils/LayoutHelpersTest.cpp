// AutoMatchSize and AutoTextSpacing.

#include "platform/UI/UiTestSupport.h"

#include "game/Utils/AutoMatchSize.h"
#include "game/Utils/AutoTextSpacing.h"
#include "platform/Core/World.h"
#include "platform/UI/CanvasScaler.h"
#include "platform/UI/Text.h"

using namespace Platform;

namespace {

using LayoutHelpersTest = UiTest::UiFixture;

// The ratio of width to height decides. 2400x1080 (about 2.22) and 2560x1080 (about 2.37) lie
// above 16/9, about 1.78, and expect max. 1920x1080 is exactly 16/9 and 1024x768 is 1.33, so both
// expect min: equality does not count as wider.
TEST_F(LayoutHelpersTest, AutoMatchSizeMatchesByWidthOnlyOnScreensWiderThanSixteenByNine)
{
    Canvas* canvas = UiTest::MakeCanvas();
    auto* scaler = canvas->GetGameObject().AddComponent<CanvasScaler>();
    auto* match = canvas->GetGameObject().AddComponent<Oskelt::AutoMatchSize>();
    match->max = 1;
    match->min = 0.25f;
    struct Case {
        glm::ivec2 Screen;
        float Expected;
    };
    // One component goes through all four sizes, so the value has to drop from max to min and rise
    // again.
    for (const Case& c : {Case{{2400, 1080}, 1}, Case{{1920, 1080}, 0.25f}, Case{{1024, 768}, 0.25f}, Case{{2560, 1080}, 1}}) {
        Device.SetScreenSize(c.Screen);
        Frame();
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight, c.Expected) << c.Screen.x << "x" << c.Screen.y;
    }
}

TEST_F(LayoutHelpersTest, AutoTextSpacingPutsASizedSpaceBetweenCharacters)
{
    // Spacers go between characters only, so one character or none comes back without a tag.
    EXPECT_EQ(Oskelt::AutoTextSpacing::Spaced("设置", 20), "设<size=20> </size>置");
    EXPECT_EQ(Oskelt::AutoTextSpacing::Spaced("存", 20), "存");
    EXPECT_EQ(Oskelt::AutoTextSpacing::Spaced("", 20), "");
    EXPECT_EQ(Oskelt::AutoTextSpacing::Spaced("A😀", 5), "A<size=5> </size>😀");  // a character outside the basic plane stays whole

    Canvas* canvas = UiTest::MakeCanvas();
    RectTransform* rect = UiTest::MakeRect("Title", &canvas->GetTransform(), {0, 0}, {400, 100});
    auto* text = rect->GetGameObject().AddComponent<Text>();
    auto* spacing = rect->GetGameObject().AddComponent<Oskelt::AutoTextSpacing>();
    // The title comes before the size, so SetSize has to space out a text that is already set.
    spacing->SetTitle("帮助");
    spacing->SetSize(30);
    EXPECT_EQ(spacing->Text(), text);
    EXPECT_EQ(text->GetText(), "帮<size=30> </size>助");
    EXPECT_EQ(text->CharacterCount(), 3);  // the tag is read, not shown
}

}  // namespace
