// The settings controls: selectors in bool and index mode, sliders and their badges, the button
// badge, and the errors for a wrong or missing binding.

#include "game/UI/Common/ShellTestSupport.h"

#include "game/UI/Common/Settings/SettingsUIButton.h"
#include "game/UI/Common/Settings/SettingsUISelector.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"
#include "game/UI/Common/UiFactory.h"
#include "game/Utils/ButtonEx.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"

using namespace Oskelt;
using Platform::Ref;

namespace {

// The helpers wire controls by hand, each on a canvas of its own, so one test can hold several
// without them sharing any parts.
class SettingsControlsTest : public ShellTest::ShellFixture {
protected:
    // The names choose the mode: an empty list gives an on/off selector, anything else an index
    // selector with one value per name.
    SettingsUISelector& Selector(std::vector<std::string> names = {})
    {
        Platform::World::BuildScope build(Core.GetWorld());
        Platform::Canvas* canvas = UiFactory::RootCanvas("Canvas", 0);
        Platform::RectTransform* row = UiFactory::Rect("Row", &canvas->GetTransform(), {0, 0}, {900, 120});
        auto* selector = row->GetGameObject().AddComponent<SettingsUISelector>();
        selector->lastButton = UiFactory::Button("Last", row, {-300, 0}, {80, 80}, {1, 1, 1, 1}, "<");
        selector->nextButton = UiFactory::Button("Next", row, {300, 0}, {80, 80}, {1, 1, 1, 1}, ">");
        selector->valueText = UiFactory::Label("Value", row, {0, 0}, {300, 80}, "", 36, {0, 0, 0, 1});
        selector->valueMiniImage = UiFactory::Panel("Badge", row, {420, 0}, {100, 50}, {1, 1, 1, 1});
        selector->valueMiniText = UiFactory::Label("BadgeText", row, {420, 0}, {100, 50}, "", 28, {0, 0, 0, 1});
        // Has to come before the names are moved into the selector, since the moved-from list
        // could no longer be relied on to tell the mode.
        selector->m_Mode = names.empty() ? SettingsUISelector::SelectorMode::Bool : SettingsUISelector::SelectorMode::Index;
        selector->valueNames = std::move(names);
        return *selector;
    }
    // A whole-number slider goes up to 20 and a fractional one up to 1. The platform slider and
    // the settings control sit on the same track object, and the control is given the slider
    // explicitly.
    SettingsUISlider& Slider(bool wholeNumbers, SettingsUISlider::FormatType format, const std::string& suffix = "")
    {
        Platform::World::BuildScope build(Core.GetWorld());
        Platform::Canvas* canvas = UiFactory::RootCanvas("Canvas", 0);
        Platform::Image* track = UiFactory::Panel("Track", &canvas->GetTransform(), {0, 0}, {400, 20}, {1, 1, 1, 1});
        auto* slider = track->GetGameObject().AddComponent<Platform::Slider>();
        slider->SetMaxValue(wholeNumbers ? 20 : 1);
        slider->SetWholeNumbers(wholeNumbers);
        auto* control = track->GetGameObject().AddComponent<SettingsUISlider>();
        control->valueSlider = slider;
        control->valueMiniImage = UiFactory::Panel("Badge", &track->GetTransform(), {300, 0}, {100, 50}, {1, 1, 1, 1});
        control->valueMiniText = UiFactory::Label("BadgeText", &track->GetTransform(), {300, 0}, {100, 50}, "", 28, {0, 0, 0, 1});
        control->valueType = format;
        control->m_FormatString = suffix;
        return *control;
    }
    static bool Shown(const Ref<Platform::Image>& badge) { return badge->GetGameObject().ActiveSelf(); }
};

TEST_F(SettingsControlsTest, ABoolSelectorCyclesBothWaysAndWritesItsItem)
{
    SettingItem<bool> item{"TestSwitch", false};
    SettingsUISelector& selector = Selector();
    int notified = 0;
    // Added before the binding so that the binding's own notification is counted: one for it and
    // three for the clicks make the four expected at the end.
    selector.AddListener([&] { ++notified; });
    selector.BindSettingItem(item);
    Frame();
    EXPECT_EQ(selector.valueText->GetText(), "关闭");
    EXPECT_EQ(selector.valueMiniText->GetText(), "OFF");
    ClickOn(*selector.nextButton);
    EXPECT_EQ(selector.valueText->GetText(), "开启");
    EXPECT_EQ(selector.valueMiniText->GetText(), "ON");
    EXPECT_TRUE(Shown(selector.valueMiniImage));
    EXPECT_TRUE(item.Value());
    // With two values both directions wrap: next goes from on to off here, and last then goes from
    // off back to on.
    ClickOn(*selector.nextButton);
    EXPECT_FALSE(item.Value());
    EXPECT_EQ(selector.valueText->GetText(), "关闭");
    ClickOn(*selector.lastButton);
    EXPECT_TRUE(item.Value());
    EXPECT_EQ(notified, 4);  // binding included
}

TEST_F(SettingsControlsTest, AnIndexSelectorWrapsAndLimitsAStoredValue)
{
    // The value 7 lies outside the three names. It is limited to the last index, 2, not wrapped
    // round, which would give 7 % 3 = 1 and show "二".
    SettingItem<int> item{"TestMode", 7};
    SettingsUISelector& selector = Selector({"一", "二", "三"});
    selector.BindSettingItem(item);
    EXPECT_EQ(selector.valueText->GetText(), "三");
    EXPECT_EQ(item.Value(), 2);  // written back within range
    EXPECT_FALSE(Shown(selector.valueMiniImage));
    // The value is 2 here, and 2 + 1 is not below 3, so this sets 0, the starting point for
    // stepping backwards past the start.
    selector.SetValue(selector.GetValue() + 1 < 3 ? selector.GetValue() + 1 : 0);
    // A frame runs before the first simulated click, after the controls have been built and set.
    Frame();
    ClickOn(*selector.lastButton);  // from 0 back to 2
    EXPECT_EQ(selector.GetValue(), 2);
    ClickOn(*selector.nextButton);  // from 2 round to 0
    EXPECT_EQ(selector.GetValue(), 0);
    EXPECT_EQ(item.Value(), 0);
}

// Each kind of control accepts one item type: bool or int for a selector according to its mode,
// int or float for a slider according to whole numbers. A mismatch throws, and so does refreshing
// with nothing bound.
TEST_F(SettingsControlsTest, WrongOrMissingBindingsAreRefused)
{
    SettingItem<bool> flag{"TestFlag", true};
    SettingItem<int> number{"TestNumber", 1};
    SettingItem<float> amount{"TestAmount", 0.5f};
    SettingsUISelector& boolSelector = Selector();
    SettingsUISelector& indexSelector = Selector({"a", "b"});
    // Caught by hand because the message matters as well as the type; FAIL() ends the test if
    // nothing is thrown.
    try {
        boolSelector.BindSettingItem(number);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "类型不匹配！");
    }
    EXPECT_THROW(indexSelector.BindSettingItem(flag), std::runtime_error);
    try {
        // The refused binding above must leave the selector unbound, so this reports a missing
        // item instead of reading the bool.
        indexSelector.RefreshValueFromBind();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "未绑定设置项！");
    }
    SettingsUISlider& whole = Slider(true, SettingsUISlider::FormatType::None);
    SettingsUISlider& any = Slider(false, SettingsUISlider::FormatType::None);
    // The whole-number slider refuses a float item, and the fractional one refuses an int item
    // below.
    EXPECT_THROW(whole.BindSettingItem(amount), std::runtime_error);
    EXPECT_THROW(any.BindSettingItem(number), std::runtime_error);
    EXPECT_THROW(any.RefreshValueFromBind(), std::runtime_error);
    any.SetValue(0.25f);  // unbound: it still moves and reports
    EXPECT_FLOAT_EQ(any.GetValue(), 0.25f);
}

TEST_F(SettingsControlsTest, SlidersWriteTheirItemAndShowTheirBadge)
{
    SettingItem<float> volume{"TestVolume", 0.4f};
    SettingsUISlider& percent = Slider(false, SettingsUISlider::FormatType::Percent);
    std::vector<float> reported;
    // Subscribed before binding, so the first report is the item's own value, 0.4.
    percent.OnValueChanged.Subscribe([&](float value) { reported.push_back(value); });
    percent.BindSettingItem(volume);
    EXPECT_EQ(percent.valueMiniText->GetText(), "40%");
    // Set on the platform slider instead of the control, so the change has to travel from the
    // slider through the control to the item, the badge and the subscribers.
    percent.valueSlider->SetValue(0.75f);  // the player drags
    EXPECT_FLOAT_EQ(volume.Value(), 0.75f);
    EXPECT_EQ(percent.valueMiniText->GetText(), "75%");
    percent.SetValue(3);  // limited by the slider
    EXPECT_FLOAT_EQ(volume.Value(), 1);
    // The last report is 1, not the requested 3: subscribers receive the value after the slider
    // has limited it.
    EXPECT_EQ(reported, (std::vector<float>{0.4f, 0.75f, 1}));

    SettingItem<int> count{"TestCount", 10};
    SettingsUISlider& suffixed = Slider(true, SettingsUISlider::FormatType::String, "x");
    suffixed.BindSettingItem(count);
    EXPECT_EQ(suffixed.valueMiniText->GetText(), "10x");
    // 12.5 lies midway between two whole numbers and goes to the even one, 12; rounding halves
    // upwards would store 13.
    suffixed.SetValue(12.5f);
    EXPECT_EQ(count.Value(), 12);  // whole numbers round half to even
    EXPECT_TRUE(Shown(suffixed.valueMiniImage));
    SettingsUISlider& none = Slider(false, SettingsUISlider::FormatType::None);
    // Setting a value must not bring the badge up when the format is None.
    none.SetValue(0.5f);
    EXPECT_FALSE(Shown(none.valueMiniImage));
}

// The control is called while the build scope is still open and before any frame has run, so
// SetValue has to work with just the badge image and text assigned here.
TEST_F(SettingsControlsTest, AButtonBadgeHidesForBlankText)
{
    Platform::World::BuildScope build(Core.GetWorld());
    Platform::Canvas* canvas = UiFactory::RootCanvas("Canvas", 0);
    auto* button = canvas->GetGameObject().AddComponent<SettingsUIButton>();
    button->valueMiniImage = UiFactory::Panel("Badge", &canvas->GetTransform(), {0, 0}, {100, 50}, {1, 1, 1, 1});
    button->valueMiniText = UiFactory::Label("Text", &canvas->GetTransform(), {0, 0}, {100, 50}, "", 28, {0, 0, 0, 1});
    button->SetValue("WenQuanYi");
    EXPECT_TRUE(Shown(button->valueMiniImage));
    EXPECT_EQ(button->valueMiniText->GetText(), "WenQuanYi");
    // A single space, not an empty string, shows that text made of blanks alone counts as nothing
    // to display.
    button->SetValue(" ");
    EXPECT_FALSE(Shown(button->valueMiniImage));
}

}  // namespace
