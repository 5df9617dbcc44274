// The settings page: bindings applied when the menu wakes, resolution buttons, restoring the
// visible sub-page only, the custom font through the file dialog, and back to the title.

#include "game/UI/Common/ShellTestSupport.h"

#include <atomic>

#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Managers/Static/CustomFontManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Settings/AudioSettings.h"
#include "game/Settings/GameplaySettings.h"
#include "game/Settings/GraphicsSettings.h"
#include "game/Settings/TextSettings.h"
#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/Settings/AudioSettingsPage.h"
#include "game/UI/Common/Settings/GraphicsSettingsPage.h"
#include "game/UI/Common/Settings/SettingsPage.h"
#include "game/UI/Common/Settings/SettingsUIButton.h"
#include "game/UI/Common/Settings/SettingsUISelector.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"
#include "game/UI/Common/Settings/TextSettingsPage.h"
#include "game/Utils/ButtonEx.h"
#include "platform/App/Application.h"
#include "platform/Audio/AudioMixer.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Render/ShaderProperty.h"
#include "platform/Text/FontAsset.h"
#include "platform/UI/Text.h"

using namespace Oskelt;

namespace {

// The font test needs this file on the machine running it, and expects the font to be named after
// its last path part.
constexpr const char* c_FontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class SettingsPageTest : public ShellTest::ShellFixture {
protected:
    // Registers the menu scene without loading it, so a test can change stored settings or install
    // a file dialog before Open() builds the page.
    SettingsPageTest()
    {
        BuildShared();
        Core.Scenes().RegisterScene("MenuScene", [] { BuildMenu(); });
    }
    // The dialog handler is static and captures a test's local variables by reference, so it must
    // not outlast the test.
    ~SettingsPageTest() override { DataManager::SetFileDialog(nullptr); }
    void Open()
    {
        Core.Scenes().LoadSceneNow("MenuScene");
        Frame();
        MenuManager::Instance()->OpenMenu();
        MenuManager::Instance()->SwitchPage(MenuPageIndex::Settings, false);
        Frame();
    }
    // The cast is unchecked and relies on the settings page being at place 4 of the menu's page
    // array.
    SettingsPage& Page() { return *static_cast<SettingsPage*>(MenuManager::Instance()->m_PageArray[4].Get()); }
    // The caller names the type, and nothing checks it against the index: the helpers below pair 0
    // with graphics, 2 with text and 3 with audio.
    template <class T>
    T& Sub(int index) { return *static_cast<T*>(Page().subpagesArray[static_cast<size_t>(index)].Get()); }
    GraphicsSettingsPage& Graphics() { return Sub<GraphicsSettingsPage>(0); }
    TextSettingsPage& Text() { return Sub<TextSettingsPage>(2); }
    AudioSettingsPage& Audio() { return Sub<AudioSettingsPage>(3); }
    Platform::Application App;  // the window services the graphics page applies to
    static float MixerFloat(const char* name)
    {
        float value = 0;
        AudioManager::Instance()->CurrentMixer->GetFloat(name, value);
        return value;
    }
};

// The values are stored before the menu scene exists, so the frame rate and the shader value can
// only come from the page applying them as it is set up. Preset 2 stands for 90 frames.
TEST_F(SettingsPageTest, SettingUpTheGraphicsPageAppliesTheStoredValuesOnce)
{
    GraphicsSettings::Instance().FrameRateLimitPreset.SetValue(2);
    GraphicsSettings::Instance().CharacterBlend.SetValue(0.25f);
    Open();
    EXPECT_EQ(Core.Clock().TargetFrameRate(), 90);
    const Platform::PropertyValue* blend = Platform::ShaderGlobals::Properties().Find(Platform::PropertyToID("_ProjBlendFactor"));
    // Find gives a null pointer when the property was never set, so this comes before the value is
    // read.
    ASSERT_NE(blend, nullptr);
    EXPECT_FLOAT_EQ(std::get<float>(*blend), 0.25f);
    EXPECT_EQ(Page().CurrentSubpage(), &Graphics());  // the first sub-page shows first
    EXPECT_EQ(Graphics().frameRateLimit->valueText->GetText(), "90 帧");
}

// Only the height is stored; the width shown follows from a 16:9 shape: 900 * 16 / 9 = 1600 and
// 2160 * 16 / 9 = 3840.
TEST_F(SettingsPageTest, ResolutionButtonsStoreTheHeightAndShowTheSize)
{
    Open();
    Graphics().SetResolution(1080);
    EXPECT_EQ(GraphicsSettings::Instance().ResolutionHeight.Value(), 1080);
    EXPECT_EQ(Graphics().resolutionText->GetText(), "1920x1080");
    Graphics().res900->OnClick.Raise();
    EXPECT_EQ(Graphics().resolutionText->GetText(), "1600x900");
    EXPECT_EQ(GraphicsSettingsPage::ResolutionLabel(2160), "3840x2160");
}

TEST_F(SettingsPageTest, RestoreResetsTheVisibleSubpageOnlyAndTheMixerFollows)
{
    Open();
    Audio().mainVolume->SetValue(0.3f);
    // Changed as a control value on a different sub-page, to show that the restore leaves it
    // alone.
    GameplaySettings::Instance().SkipSpeed.SetValue(3);
    // Read while the volume is 0.3, so the mixer can be compared after the restore without fixing
    // its exact scale.
    const float quiet = MixerFloat("Master");
    // The restore button works on the sub-page being shown, so the audio page has to be brought up
    // first.
    Page().SwitchSubpage(3);
    Page().setDefaultButton->OnClick.Raise();
    EXPECT_FLOAT_EQ(AudioSettings::Instance().MainVolume.Value(), 1);
    EXPECT_EQ(Audio().mainVolume->valueMiniText->GetText(), "100%");
    EXPECT_GT(MixerFloat("Master"), quiet);
    EXPECT_FLOAT_EQ(GameplaySettings::Instance().SkipSpeed.Value(), 3);  // another page: untouched
}

TEST_F(SettingsPageTest, AChosenFontIsUsedNamedAfterItsFileAndRestoredToTheBuiltInOne)
{
    // Atomic because the test writes it while the dialog handler reads it on another thread.
    std::atomic<bool> release{false};
    DataManager::SetFileDialog([&](const OpenFileDialogRequest& request) {
        EXPECT_EQ(request.Title, "选择字体");
        // Holds the dialog open until the test lets go, which makes the choosing state last long
        // enough to be observed.
        while (!release)
            std::this_thread::yield();
        return std::vector<std::string>{c_FontFile};
    });
    Open();
    const std::string builtIn = Platform::FontAsset::BuiltIn()->Name;
    EXPECT_EQ(Text().customFontButton->valueMiniText->GetText(), builtIn);
    Page().SwitchSubpage(2);
    Text().OnCustomFontButtonClick();
    // These frames could not finish if the handler ran on the calling thread, since it would spin
    // without end.
    Frames(3);  // the frame loop goes on while the dialog is open
    EXPECT_TRUE(Text().IsChoosingFont());
    // The checks before this point are all EXPECTs, which do not leave the test, so a failed one
    // cannot strand the handler in its loop.
    release = true;
    // Limited to 200 frames so that a choice that never completes fails at the assertion below
    // instead of hanging.
    for (int i = 0; i < 200 && Text().IsChoosingFont(); ++i)
        Frame();
    ASSERT_NE(CustomFontManager::CustomFont, nullptr);
    EXPECT_EQ(CustomFontManager::CustomFont->Name, "wqy-microhei.ttc");
    EXPECT_EQ(Text().customFontButton->valueMiniText->GetText(), "wqy-microhei.ttc");
    EXPECT_EQ(Text().customFontText->Font(), CustomFontManager::CustomFont);
    EXPECT_EQ(TextSettings::Instance().CustomFontPath.Value(), c_FontFile);

    // One restore has to undo all of it: the font in use, the stored path, the button's label and
    // the sample text's font.
    Page().setDefaultButton->OnClick.Raise();
    EXPECT_EQ(CustomFontManager::CustomFont, nullptr);
    EXPECT_EQ(TextSettings::Instance().CustomFontPath.Value(), "");
    EXPECT_EQ(Text().customFontButton->valueMiniText->GetText(), builtIn);
    EXPECT_EQ(Text().customFontText->Font(), Text().originalFont);
}

TEST_F(SettingsPageTest, AFileThatIsNoFontIsRefusedWithAMessage)
{
    Open();
    // On Linux the backslash is an ordinary character in a file name, so this is one file directly
    // under the root, yet the message should cut it as a Windows path would be cut.
    const std::filesystem::path notAFont = Folder.Root / "dir\\notes.ttf";
    ServicesTest::WriteFile(notAFont, "these are not the glyphs you are looking for");
    // Refusal means a null result, a message and no change: neither the stored path nor the font
    // in use may be touched.
    EXPECT_EQ(Text().LoadCustomFont(notAFont.string()), nullptr);
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_NE(OpenBox()->m_Content->GetText().find("notes.ttf"), std::string::npos);  // cut at the backslash too
    EXPECT_EQ(OpenBox()->m_Content->GetText().find("dir"), std::string::npos);
    EXPECT_EQ(TextSettings::Instance().CustomFontPath.Value(), "");
    EXPECT_EQ(CustomFontManager::CustomFont, nullptr);
}

TEST_F(SettingsPageTest, BackToTitleAsksFirstAndLeavesTheTimeScaleAtOne)
{
    Open();
    // Stops the clock as a paused story would, so the later value of 1 has to come from leaving
    // for the title.
    Core.Clock().SetTimeScale(0);
    Page().BackToTitle();
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "确定要返回标题界面吗？\n未保存的进度将会丢失。");
    // The left button confirms; until it is clicked nothing has left the menu.
    OpenBox()->OnLeftButtonClick();
    EXPECT_FLOAT_EQ(Core.Clock().TimeScale(), 1);
    // The time scale is already back at this point, while the title scene is looked at one frame
    // later.
    Frame();
    EXPECT_EQ(Core.Scenes().ActiveSceneName(), c_TitleSceneName);

    // On the title itself the button does nothing.
    Wait(0.4);
    MenuManager::Instance()->OpenMenu();
    MenuManager::Instance()->SwitchPage(MenuPageIndex::Settings, false);
    // The earlier box has had time to close, so a null OpenBox() after this call means that no new
    // question was asked.
    Page().BackToTitle();
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_FALSE(Page().backTitleButton->GetGameObject().ActiveSelf());
}

}  // namespace
