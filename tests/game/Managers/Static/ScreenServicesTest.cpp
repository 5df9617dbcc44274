// ScreenManager (window mode, resolution, frame-rate limit from the graphics settings) and the
// safe-area switch.

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "game/Managers/SceneObjects/SafeAreaManager.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/ScreenManager.h"
#include "game/Settings/GraphicsSettings.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/UI/Canvas.h"

using namespace Oskelt;
using Platform::FullScreenMode;
using Platform::LogLevel;

namespace {

// Gives each test its own clock, scenes and application. ScreenManager is static and is not handed
// either object, so they must exist before it is called. App is declared last and goes first.
class ScreenServicesTest : public ServicesTest::ServicesFixture {
protected:
    Platform::Runtime Core;
    Platform::Application App;
};

TEST_F(ScreenServicesTest, PresetsGiveSixteenByNineWindowsAndModes)
{
    // Pairs a preset with the window size it must produce. Each width is the height x 16 / 9: 720
    // gives 1280 and 1440 gives 2560.
    struct Case {
        ScreenManager::ResolutionPreset Preset;
        glm::ivec2 Expected;
    };
    const Case cases[] = {{ScreenManager::ResolutionPreset::Res_720P, {1280, 720}},
                          {ScreenManager::ResolutionPreset::Res_900P, {1600, 900}},
                          {ScreenManager::ResolutionPreset::Res_1080P, {1920, 1080}},
                          {ScreenManager::ResolutionPreset::Res_2K, {2560, 1440}},
                          {ScreenManager::ResolutionPreset::Res_4K, {3840, 2160}}};
    for (const Case& c : cases) {
        ScreenManager::SetResolution(c.Preset);
        EXPECT_EQ(App.Resolution(), c.Expected);
    }
    ScreenManager::SetScreenMode(ScreenManager::ScreenMode::Fullscreen);
    EXPECT_EQ(App.GetFullScreenMode(), FullScreenMode::FullScreenWindow);
    // Changes the size while in full screen, to show that resolution and mode are set
    // independently of each other.
    ScreenManager::SetResolution(ScreenManager::ResolutionPreset::Res_900P);
    EXPECT_EQ(App.GetFullScreenMode(), FullScreenMode::FullScreenWindow);  // the mode stays
    ScreenManager::SetScreenMode(ScreenManager::ScreenMode::Windowed);
    EXPECT_EQ(App.GetFullScreenMode(), FullScreenMode::Windowed);

    // Uses try and catch because the text matters too: it must name the enumeration, the parameter
    // and the rejected value. FAIL ends the test if nothing is thrown.
    try {
        ScreenManager::SetScreenMode(static_cast<ScreenManager::ScreenMode>(5));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("ScreenMode doesn't include it"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("screenMode"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("5"), std::string::npos);
    }

    ScreenManager::SetFrameRateLimit(ScreenManager::FPSPreset::FPS_Infinity);
    // The unlimited preset is stored as the largest int, and the clock turns that into a frame
    // length of 0, so no frame is held back.
    EXPECT_EQ(Core.Clock().TargetFrameRate(), INT_MAX);
    EXPECT_EQ(Core.Clock().TargetFrameSeconds(), 0);  // unlimited
}

// Writes settings first and then runs the set-up by hand, so each value must travel from the store
// to the window or the clock.
TEST_F(ScreenServicesTest, TheStartUpSetUpAppliesTheStoredSettings)
{
    GraphicsSettings& settings = GraphicsSettings::Instance();
    // Only the height is stored; the width follows from it, here 1600 for 900.
    settings.ResolutionHeight.SetValue(900);
    settings.ScreenMode.SetValue(1);
    // The stored number is a position in the list of presets, not a rate: 4 stands for 144 and 0
    // for no limit.
    settings.FrameRateLimitPreset.SetValue(4);
    ScreenManager::InitMethod();
    EXPECT_EQ(App.Resolution(), glm::ivec2(1600, 900));
    EXPECT_EQ(App.GetFullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Core.Clock().TargetFrameRate(), 144);

    settings.FrameRateLimitPreset.SetValue(0);
    ScreenManager::InitMethod();
    EXPECT_EQ(Core.Clock().TargetFrameRate(), INT_MAX);
    EXPECT_EQ(Log.Count(LogLevel::Warning), 0);
}

// Each bad value is replaced on its own, so one unusable setting does not stop the ones after it
// from being applied.
TEST_F(ScreenServicesTest, StoredValuesOutOfRangeFallBackToTheirDefaultsWithOneWarningEach)
{
    GraphicsSettings& settings = GraphicsSettings::Instance();
    settings.ResolutionHeight.SetValue(0);
    settings.ScreenMode.SetValue(7);
    settings.FrameRateLimitPreset.SetValue(9);
    // Starts in full screen, so ending up windowed shows that the default was really applied and
    // not just left in place.
    App.SetFullScreenMode(FullScreenMode::FullScreenWindow);
    // The second pass meets the same bad values again. The log must still hold 3 warnings
    // afterwards, one per setting, and not 6.
    for (int start = 0; start < 2; ++start) {
        ScreenManager::InitMethod();
        EXPECT_EQ(App.Resolution(), glm::ivec2(1920, 1080));
        EXPECT_EQ(App.GetFullScreenMode(), FullScreenMode::Windowed);
        EXPECT_EQ(Core.Clock().TargetFrameRate(), 60);  // reached although the mode was bad
    }
    EXPECT_EQ(Log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "ScreenMode holds 7"));
    EXPECT_EQ(settings.ScreenMode.Value(), 7);  // what is stored is left as it is
}

TEST_F(ScreenServicesTest, TheSetUpRunsOnceAfterTheFirstSceneLoads)
{
    GraphicsSettings::Instance().FrameRateLimitPreset.SetValue(2);
    // Registering only arranges for the set-up; the rate must still differ from 90 until a scene
    // has loaded.
    ScreenManager::RegisterSetup(Core.Scenes());
    Core.Scenes().RegisterScene("Splash", [] {});
    EXPECT_NE(Core.Clock().TargetFrameRate(), 90);
    Core.Scenes().LoadSceneNow("Splash");
    EXPECT_EQ(Core.Clock().TargetFrameRate(), 90);
}

TEST_F(ScreenServicesTest, TheSafeAreaSwitchEnablesItsCanvas)
{
    Platform::GameObject* object = Platform::GameObject::Create("SafeArea");
    auto* canvas = object->AddComponent<Platform::Canvas>();
    // Switched off first, so that the canvas being enabled below can only come from the safe-area
    // switch.
    canvas->SetEnabled(false);
    auto* safeArea = object->AddComponent<SafeAreaManager>();
    safeArea->SetCanvas(canvas);
    // Adding the component is enough to make it the shared instance.
    EXPECT_EQ(SafeAreaManager::Instance(), safeArea);
    safeArea->SetEnable(true);
    EXPECT_TRUE(canvas->IsEnabled());
    safeArea->SetEnable(false);
    EXPECT_FALSE(canvas->IsEnabled());
}

}  // namespace
