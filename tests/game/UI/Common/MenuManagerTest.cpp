// The menu frame: opening with pause and the date, tab switches, closing by the cancel input,
// the screen copies it holds, and its cancel entry ending with its scene.

#include "game/UI/Common/ShellTestSupport.h"

#include <ctime>

#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/MenuPageBase.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Text.h"

using namespace Oskelt;

namespace {

// The constructor loads the menu scene and runs a frame, so each test starts with a closed menu
// that MenuManager::Instance() can return.
class MenuManagerTest : public ShellTest::ShellFixture {
protected:
    MenuManagerTest()
    {
        BuildShared();
        Core.Scenes().RegisterScene("MenuScene", [] { BuildMenu(); });
        Core.Scenes().LoadSceneNow("MenuScene");
        Frame();
    }
    // Looked up on each call instead of being stored, as the instance becomes null once its scene
    // has gone.
    MenuManager& Menu() { return *MenuManager::Instance(); }
    float MarkerY() { return Menu().m_ChooseLineTransform->AnchoredPosition().y; }
    float TabY(const Platform::Ref<ButtonEx>& tab)
    {
        return static_cast<Platform::RectTransform&>(tab->GetTransform()).AnchoredPosition().y;
    }
    float PageAlpha(MenuPageIndex index) { return Menu().m_PageArray[static_cast<size_t>(index)]->m_PageCanvasGroup->Alpha(); }
    int InUse() { return Platform::RenderTexturePool::Shared().InUseCount(); }
};

TEST_F(MenuManagerTest, OpeningOverTheStoryPausesItShowsTheDateAndThePageWithoutASlide)
{
    // The host has to be set before the menu opens, or the pause call would not be recorded.
    GameplayLink::SetHost(&Host);
    Menu().OpenMenu();
    Menu().SwitchPage(MenuPageIndex::Settings, false);
    // No time has passed since the switch, so this holds only if the marker was placed directly on
    // the tab.
    EXPECT_FLOAT_EQ(MarkerY(), TabY(Menu().settingsButton));
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"pause"}));
    EXPECT_EQ(CancelStack::Count(), 1u);
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%Y/%m/%d", std::localtime(&now));
    EXPECT_EQ(Menu().todayText->GetText(), today);
    Wait(0.55);
    EXPECT_FLOAT_EQ(Menu().m_MenuCanvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(PageAlpha(MenuPageIndex::Settings), 1);
    EXPECT_FLOAT_EQ(PageAlpha(MenuPageIndex::Archive), 0);
}

// The two animations end at different times: 0.3 seconds after the click the marker has arrived
// while the page is still fading, and 0.1 seconds later the page is fully shown.
TEST_F(MenuManagerTest, ATabSlidesTheMarkerAndCrossFadesThePages)
{
    Menu().OpenMenu();
    Menu().SwitchPage(MenuPageIndex::Archive, false);
    Wait(0.6);
    ClickOn(*Menu().helpButton);
    EXPECT_NE(MarkerY(), TabY(Menu().helpButton));
    Wait(0.3);
    EXPECT_FLOAT_EQ(MarkerY(), TabY(Menu().helpButton));
    EXPECT_GT(PageAlpha(MenuPageIndex::Help), 0.5f);
    EXPECT_LT(PageAlpha(MenuPageIndex::Help), 1);
    Wait(0.1);
    EXPECT_FLOAT_EQ(PageAlpha(MenuPageIndex::Help), 1);
    // The old page is switched off as an object, not merely faded to zero.
    EXPECT_FALSE(Menu().m_PageArray[static_cast<size_t>(MenuPageIndex::Archive)]->m_PageObject->ActiveSelf());
    EXPECT_EQ(Menu().CurrentPage(), Menu().m_PageArray[static_cast<size_t>(MenuPageIndex::Help)].Get());
}

TEST_F(MenuManagerTest, TheCancelInputClosesTheMenuResumesTheStoryAndThenReachesTheEntryBelow)
{
    GameplayLink::SetHost(&Host);
    int below = 0;
    // Registered before the menu opens, so it lies beneath the menu's entry; the first press must
    // not reach it.
    CancelStack::Register([&] { ++below; }, "GameplayScene", false);
    Menu().OpenMenu();
    Frame();
    PressEscape();
    // The story resumes on the press itself, before the closing fade has been waited for.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_EQ(below, 0);
    Wait(0.55);
    EXPECT_FALSE(Menu().IsOpen());
    PressEscape();
    EXPECT_EQ(below, 1);
}

TEST_F(MenuManagerTest, TheMenuHoldsOnePairOfScreenCopiesWhileOpenAndNoneAfterwards)
{
    // The pool is shared, so the test compares with the count before opening instead of assuming
    // zero.
    const int before = InUse();
    Menu().OpenMenu();
    Frame();
    ASSERT_NE(Menu().ScreenShotRT, nullptr);
    EXPECT_EQ(InUse(), before + 2);
    EXPECT_EQ(Menu().m_BlurImage->GetTexture(), Menu().BlurTexture());
    Menu().OpenMenu();  // again while open: a second cancel entry, no second pair
    Frame();
    EXPECT_EQ(InUse(), before + 2);
    EXPECT_EQ(CancelStack::Count(), 2u);
    Menu().CloseMenu();
    // One close removes both cancel entries at once, while the textures are checked after the
    // fade, when the menu no longer needs them.
    EXPECT_EQ(CancelStack::Count(), 0u);
    Wait(0.55);
    EXPECT_EQ(Menu().ScreenShotRT, nullptr);
    EXPECT_EQ(InUse(), before);
}

TEST_F(MenuManagerTest, AMenuEndingWithItsSceneTakesItsCancelEntry)
{
    Menu().OpenMenu();
    Frame();
    // Replaces the scene without closing the menu first; an entry left behind would call into a
    // menu that no longer exists.
    Core.Scenes().LoadSceneNow("Empty");
    EXPECT_EQ(MenuManager::Instance(), nullptr);
    EXPECT_EQ(CancelStack::Count(), 0u);
}

}  // namespace
