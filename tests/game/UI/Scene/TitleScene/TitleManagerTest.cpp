// The title: entries and their hover slide, the start flow and its failure, the entries that
// open the menu, the version label, and the banner's schedule, dots and click rule.

#include "game/UI/Common/ShellTestSupport.h"

#include "game/Managers/Static/ScriptManager.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/MenuPageBase.h"
#include "game/UI/Common/UiFactory.h"
#include "game/UI/Scene/TitleScene/TitleButton.h"
#include "game/UI/Scene/TitleScene/TitleManager.h"
#include "game/Utils/ButtonEx.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNScripts/IGetCommands.h"
#include "platform/App/AppFolders.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/Text.h"

using namespace Oskelt;

namespace {

// A script whose command list is empty. That is enough for ScriptManager to register it under a
// name, and the start test only checks which script is left pending.
class EmptyScript : public IGetCommands {
public:
    CommandList GetCommands() override { return {}; }
};

// Runs against the real title scene, with the entries it builds for itself. The banner tests below
// use a title made by hand instead, because they need to choose the number of pictures.
class TitleManagerTest : public ShellTest::ShellFixture {
protected:
    TitleManagerTest()
    {
        // The shared objects come first, then the scene, then one frame, so that the title has had
        // its first frame before a test looks at the entries.
        BuildShared();
        Core.Scenes().LoadSceneNow(c_TitleSceneName);
        Frame();
    }
    TitleManager& Title() { return *TitleManager::Instance(); }
    // The anchored x is in the same units as buttonOriginX and buttonDeltaX, so the tests can
    // compare them directly.
    float EntryX(int i) { return Title().Entries()[static_cast<size_t>(i)]->rectTransform->AnchoredPosition().x; }
};

TEST_F(TitleManagerTest, EntriesRestInTheirStepsAndSlideOutWhileHovered)
{
    TitleManager& title = Title();
    const std::vector<std::string> expected{"开始游戏", "档案管理", "特别鉴赏", "系统设置", "感谢名单", "退出游戏"};
    for (int i = 0; i < 6; ++i) {
        TitleButton& entry = *title.Entries()[static_cast<size_t>(i)];
        EXPECT_EQ(entry.titleText->GetText(), expected[static_cast<size_t>(i)]);
        EXPECT_EQ(entry.titleTextBold->GetText(), expected[static_cast<size_t>(i)]);
        // Entries form a staircase: each rests one buttonDeltaX further along than the one before,
        // so entry 3 rests at buttonOriginX + 3 * buttonDeltaX.
        EXPECT_FLOAT_EQ(EntryX(i), title.buttonOriginX + title.buttonDeltaX * i);
        EXPECT_FALSE(entry.titleTextBold->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(title.Entries()[3]->descriptionText->GetText(), "修改游戏内的设置。");

    TitleButton& settings = *title.Entries()[3];
    MoveTo(CentreOf(*settings.targetButton));
    // The extra 0.05 seconds lets the slide finish even when its length is not a whole number of
    // frames.
    Wait(title.buttonOpenDuration + 0.05);
    EXPECT_NEAR(EntryX(3), title.buttonOriginX + title.buttonDeltaX * 3 + title.buttonAnimatedX, 0.01);
    EXPECT_TRUE(settings.titleTextBold->GetGameObject().ActiveSelf());
    EXPECT_FALSE(settings.titleText->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(settings.descriptionText->GetColor().A, 1);

    // Leaving half-way: the close slide starts from where the entry is.
    MoveTo({5, 5});
    MoveTo(CentreOf(*settings.targetButton));
    // Only three tenths of the opening time pass, so the entry is caught between its resting place
    // and its fully open place.
    Frame(title.buttonOpenDuration * 0.3);
    const float partWay = EntryX(3);
    MoveTo({5, 5});
    // Just after the pointer leaves, the entry must lie between rest and the point it had reached.
    // A close slide that began from the fully open place would jump past partWay and break the
    // upper bound.
    EXPECT_GE(EntryX(3), title.buttonOriginX + title.buttonDeltaX * 3 - 0.01f);
    EXPECT_LE(EntryX(3), partWay + 0.01f);
    Wait(title.buttonCloseDuration + 0.05);
    EXPECT_NEAR(EntryX(3), title.buttonOriginX + title.buttonDeltaX * 3, 0.01);
    EXPECT_FLOAT_EQ(settings.descriptionText->GetColor().A, 0);
}

TEST_F(TitleManagerTest, TheVersionLabelIsVersionAndTheVersionString)
{
    EXPECT_EQ(Title().versionText->GetText(), "Version " + std::string(Platform::AppFolders::Version()));
}

TEST_F(TitleManagerTest, StartCoversTheScreenThenStartsTheScriptAndLiftsTheCurtain)
{
    ScriptManager::RegisterScript(std::make_shared<EmptyScript>(), "TestStart");
    Title().startScript = "TestStart";
    Title().StartGame();
    // Half a second in, the curtain is still closing: gameplay must not have loaded yet, but the
    // curtain already catches the pointer. The load comes between 0.5 and 1.1 seconds, and a
    // further 1.1 seconds is enough for the curtain to lift and its object to be switched off.
    Wait(0.5);
    EXPECT_EQ(GameplayLoads, 0);
    EXPECT_TRUE(LoadAnimationManager::Instance()->ColorImage->RaycastTarget());
    Wait(0.6);
    EXPECT_EQ(GameplayLoads, 1);
    ASSERT_NE(GameplayLink::PendingScript(), nullptr);
    EXPECT_EQ(GameplayLink::PendingScript()->Name, "TestStart");
    Wait(1.1);
    EXPECT_FALSE(LoadAnimationManager::Instance()->ColorObject->ActiveSelf());
}

TEST_F(TitleManagerTest, AStartScriptThatIsMissingIsReportedAndTheCurtainLifts)
{
    Title().startScript = "NoSuchScript";
    Title().StartGame();
    // By this time the normal start would have loaded gameplay, so a count of zero shows that the
    // missing script stopped the load and did not merely delay it.
    Wait(1.1);
    EXPECT_EQ(GameplayLoads, 0);
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Error, "Script not found: NoSuchScript"));
    EXPECT_EQ(GameplayLink::PendingScript(), nullptr);
    // The failure must still lift the curtain, or the player would be left on a covered title with
    // no way to click anything.
    Wait(1.1);
    EXPECT_FALSE(LoadAnimationManager::Instance()->ColorObject->ActiveSelf());
    EXPECT_EQ(Core.Scenes().ActiveSceneName(), c_TitleSceneName);
}

TEST_F(TitleManagerTest, TheLoadExtraAndSettingsEntriesOpenTheMenuOnTheirPage)
{
    // The first number is the entry's index from zero, in the order of the labels tested above.
    // Entry 0 starts the game and entry 5 is the quit entry, so neither belongs here.
    const std::pair<int, MenuPageIndex> cases[] = {
        {1, MenuPageIndex::Archive}, {2, MenuPageIndex::Extra}, {3, MenuPageIndex::Settings}};
    for (const auto& [entry, page] : cases) {
        ClickOn(*Title().Entries()[static_cast<size_t>(entry)]->targetButton);
        MenuManager& menu = *MenuManager::Instance();
        EXPECT_TRUE(menu.IsOpen()) << entry;
        EXPECT_EQ(menu.CurrentPage(), menu.m_PageArray[static_cast<size_t>(page)].Get()) << entry;
        menu.CloseMenu();
        // The menu needs time to close before the next pass, which clicks an entry of the title
        // again.
        Wait(0.6);
        EXPECT_FALSE(menu.IsOpen());
    }
}

// A title made by hand with n banner pictures and the parts the banner uses.
class TitleBannerTest : public ShellTest::ShellFixture {
protected:
    // Puts together just the parts the banner needs. Everything is assigned while the build scope
    // is open and before the caller runs a frame, so the title's first frame finds a complete
    // banner.
    TitleManager& Make(int pictures)
    {
        Platform::World::BuildScope build(Core.GetWorld());
        Platform::Canvas* canvas = UiFactory::RootCanvas("Title", 0);
        Platform::RectTransform* banner = UiFactory::Rect("Banner", &canvas->GetTransform(), {0, 0}, {800, 450});
        auto* title = canvas->GetGameObject().AddComponent<TitleManager>();
        title->bannerTransform = banner;
        title->bannerImageForward = UiFactory::Panel("Forward", banner, {0, 0}, {800, 450}, {1, 1, 1, 1});
        title->bannerImageBackward = UiFactory::Panel("Backward", banner, {0, 0}, {800, 450}, {1, 1, 1, 1});
        title->bannerButton = title->bannerImageForward->GetGameObject().AddComponent<ButtonEx>();
        title->bannerDotTransform = UiFactory::Rect("Dots", banner, {0, -250}, {400, 30});
        // The template stands off centre at x 7 on purpose: a dot that was laid out moves away
        // from 7, and one left alone stays there.
        title->bannerDotTemplate = UiFactory::Panel("Dot", title->bannerDotTransform.Get(), {7, 3}, {20, 20}, {1, 1, 1, 1});
        // Each call makes a new sprite, so comparing sprites tells the three dot looks and the
        // pictures apart.
        auto sprite = [] { return Platform::Sprite::Create(std::make_shared<Platform::Texture2D>(2, 2)); };
        title->bannerDotEnabled = sprite();
        title->bannerDotWaiting = sprite();
        title->bannerDotDisabled = sprite();
        for (int i = 0; i < pictures; ++i)
            title->bannerTextures.push_back(sprite());
        title->bannerSpacing = 40;
        title->bannerKeepTime = 5;
        title->bannerSwitchDuration = 0.5f;
        return *title;
    }
    /// Which look each dot has: E enabled, W waiting, D disabled.
    static std::string Dots(const TitleManager& title)
    {
        std::string looks;
        // D also stands for a sprite that is none of the three, so the letter alone does not prove
        // that the disabled sprite is set.
        for (const auto& dot : title.DotImages())
            looks += dot->GetSprite() == title.bannerDotEnabled ? 'E' : dot->GetSprite() == title.bannerDotWaiting ? 'W' : 'D';
        return looks;
    }
};

TEST_F(TitleBannerTest, ThreePicturesSwitchEveryKeepTimeWithCentredDots)
{
    TitleManager& title = Make(3);
    Frame();
    ASSERT_EQ(title.DotImages().size(), 3u);
    EXPECT_EQ(Dots(title), "EWD");
    // Three dots spaced 40 apart and centred on zero: -40, 0 and 40. The template's own x of 7 is
    // not kept.
    const float xs[] = {-40, 0, 40};
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(title.DotImages()[static_cast<size_t>(j)]->GetRectTransform()->AnchoredPosition().x, xs[j]);
    // The keep time is 5 seconds: 4.9 stays just short of it, and the next 0.2 carries the total
    // to 5.1, past the first switch.
    Wait(4.9, 0.1);
    EXPECT_EQ(title.BannerIndex(), 0);
    Wait(0.2, 0.1);
    EXPECT_EQ(title.BannerIndex(), 1);
    EXPECT_EQ(Dots(title), "DEW");
    // The new picture appears on the backward image, and the button's target graphic moves there
    // with it, so the two images trade places at a switch.
    EXPECT_EQ(title.bannerImageBackward->GetSprite(), title.bannerTextures[1]);
    EXPECT_EQ(title.bannerButton->TargetGraphic(), title.bannerImageBackward.Get());
    // The last picture is now showing, so the waiting dot wraps round to the first one.
    Wait(5, 0.1);
    EXPECT_EQ(Dots(title), "WDE");
    Wait(5, 0.1);
    EXPECT_EQ(title.BannerIndex(), 0);
    EXPECT_EQ(Dots(title), "EWD");
}

TEST_F(TitleBannerTest, OnePictureShowsWithoutDotsAndNoPictureHidesTheBanner)
{
    TitleManager& one = Make(1);
    Frame();
    EXPECT_FALSE(one.bannerDotTransform->GetGameObject().ActiveSelf());
    EXPECT_TRUE(one.bannerTransform->GetGameObject().ActiveSelf());
    EXPECT_EQ(one.bannerImageForward->GetSprite(), one.bannerTextures[0]);
    EXPECT_FLOAT_EQ(one.DotImages()[0]->GetRectTransform()->AnchoredPosition().x, 7);  // where the template put it
    // Six seconds is longer than the keep time of 5, so a switch would have happened by now if one
    // picture were enough for it.
    Wait(6, 0.5);
    EXPECT_EQ(one.BannerIndex(), 0);
    // The first title is removed, with a frame for that to take effect, before the second is made,
    // so the two do not exist side by side.
    Platform::Object::Destroy(&one.GetGameObject());
    Frame();

    TitleManager& none = Make(0);
    Frame();
    EXPECT_FALSE(none.bannerTransform->GetGameObject().ActiveSelf());
    none.OnBannerButtonPressed();  // a click with no picture changes nothing
}

}  // namespace
