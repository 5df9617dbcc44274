// The whole game through its front door: the real start-up (window, services, scenes, frame loop
// on real time, headless) on a fresh data folder. The first run passes the splash, starts a short
// script from the title, saves into a slot from the menu, goes back to the title, loads the slot
// and quits in the middle of the story; the second run finds the automatic save and resumes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Support/LogCapture.h"
#include "game/GameApp.h"
#include "game/Managers/GameServices.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/UI/Common/ArchivePage.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/PopupWindow.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/Settings/SettingsPage.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/SplashScene/SplashManager.h"
#include "game/UI/Scene/TitleScene/TitleManager.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/VNCore.h"
#include "platform/App/Application.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Input/Input.h"
#include "platform/UI/RectTransform.h"

using namespace Oskelt;

namespace {

constexpr const char* c_Script =
    "Oskelt.Gameplay.Command.Say:,,,Serrin,放学后的教室里只剩下我们两个人。,,,,,\n"
    "Oskelt.Gameplay.Command.Say:,,,Corvel,你还不回家吗？,,,,,\n"
    "Oskelt.Gameplay.Command.Say:,,,Serrin,再等一会儿，晚霞快出来了。,,,,,\n"
    "Oskelt.Gameplay.Command.Say:,,,Corvel,那我陪你一起等吧。,,,,,\n"
    "Oskelt.Gameplay.Command.Say:,,,Serrin,……谢谢你。,,,,,\n";

// A run of the game driven one step at a time from the frame loop: each step waits until its
// condition holds (checked every frame), then acts; the run quits after the last step.
class Driver {
public:
    struct Step {
        std::string Name;
        std::function<bool()> Ready;
        std::function<void()> Act;
    };

    explicit Driver(std::vector<Step> steps) : m_Steps(std::move(steps)) {}

    void Install(Platform::Runtime& runtime)
    {
        runtime.AddPhaseHandler(Platform::FramePhase::PerFrameEvent, [this] { Tick(); });
    }
    /// The name of the step not reached, or empty when every step ran.
    std::string Stuck() const { return m_Next < m_Steps.size() ? m_Steps[m_Next].Name : std::string(); }

private:
    void Tick()
    {
        if (m_Next >= m_Steps.size())
            return;
        if (++m_Waited < 3 || !m_Steps[m_Next].Ready())
            return;
        m_Waited = 0;
        m_Steps[m_Next++].Act();
        if (m_Next == m_Steps.size())
            Platform::Application::Current().Quit();
    }

    std::vector<Step> m_Steps;
    size_t m_Next = 0;
    int m_Waited = 0;
};

std::string Scene()
{
    return Platform::Runtime::Current().Scenes().ActiveSceneName();
}

bool Playing()
{
    return Scene() == c_GameplaySceneName && GameplayManager::Instance() != nullptr &&
           !Platform::Runtime::Current().Scenes().IsLoadPending();
}

int CommandIndex()
{
    return GameplayManager::Instance()->Core().Get<StateModel>().CommandIndex;
}

PopupWindow* NewestBox()
{
    PopupWindowManager* manager = PopupWindowManager::Instance();
    if (manager == nullptr || !manager->PopupWindowParent)
        return nullptr;
    PopupWindow* newest = nullptr;
    for (PopupWindow* box : manager->PopupWindowParent->GetGameObject().GetComponentsInChildren<PopupWindow>())
        if (!box->IsClosing())
            newest = box;
    return newest;
}

void Advance()
{
    Platform::Input::Current().QueueKey(Platform::KeyCode::Space, true);
    Platform::Input::Current().QueueKey(Platform::KeyCode::Space, false);
}

// Ready once the story stands at `index`; until then presses Space now and then (the first press
// on a line that is still typing only shows it whole).
std::function<bool()> AdvancedTo(std::function<int()> index)
{
    auto frames = std::make_shared<int>(0);
    return [index, frames] {
        if (!Playing())
            return false;
        if (CommandIndex() == index())
            return true;
        if (++*frames % 20 == 0)
            Advance();
        return false;
    };
}

ArchivePage& SavePage()
{
    return *static_cast<ArchivePage*>(MenuManager::Instance()->m_PageArray[1].Get());
}

class FrontDoorTest : public testing::Test {
protected:
    FrontDoorTest()
    {
        ServicesTest::WriteFile(Folder.Root / "package" / "Script" / "FrontDoor.txt", c_Script);
        Platform::AssetStore::Shared().AddRoot(Folder.Root / "package");
    }
    ~FrontDoorTest() override { ResetGameServices(); }

    /// One run of the game on the test's data folder, as a fresh process would start it.
    std::string Run(std::vector<Driver::Step> steps)
    {
        ResetGameServices(Folder.Root / "data");
        Driver driver(std::move(steps));
        CommandLineOptions options;
        options.DataDir = Folder.Root / "data";
        options.Frames = 2500;  // a safety net: a stuck run still ends
        RunGame(options, [&](Platform::Runtime& runtime) { driver.Install(runtime); });
        return driver.Stuck();
    }
    std::filesystem::path Data() const { return Folder.Root / "data" / ".PleaseDoNotModify"; }

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
};

TEST_F(FrontDoorTest, SaveReturnToTheTitleLoadQuitAndResumeTheAutomaticSave)
{
    int savedAt = -1;
    const std::string firstRun = Run({
        {"title", [] { return Scene() == c_TitleSceneName && TitleManager::Instance(); },
         [] {
             TitleManager::Instance()->startScript = "FrontDoor";
             TitleManager::Instance()->StartGame();
         }},
        {"story", AdvancedTo([] { return 2; }),
         [&] {
             savedAt = CommandIndex();
             GameplayManager::Screens->OpenMenu(GameplayMenuPage::Archive);
         }},
        {"save", [] { return MenuManager::Instance()->ScreenShotRT != nullptr; },
         [] {
             SavePage().OnClick(0);
             SavePage().OnSaveArchiveButtonClick();
         }},
        {"back to title", [] { return ArchiveManager::ArchiveInfos()[0] != nullptr; },
         [] {
             MenuManager::Instance()->SwitchPage(MenuPageIndex::Settings, false);
             static_cast<SettingsPage*>(MenuManager::Instance()->m_PageArray[4].Get())->BackToTitle();
         }},
        {"confirm", [] { return NewestBox() != nullptr; }, [] { NewestBox()->OnLeftButtonClick(); }},
        {"load", [] { return Scene() == c_TitleSceneName && MenuManager::Instance() && TitleManager::Instance(); },
         [] {
             MenuManager::Instance()->OpenMenu();
             MenuManager::Instance()->SwitchPage(MenuPageIndex::Archive, false);
             SavePage().OnClick(0);
             SavePage().LoadArchive();
         }},
        {"loaded", [&] { return Playing() && CommandIndex() == savedAt; }, [] {}},
        {"quit in the story", AdvancedTo([&] { return savedAt + 1; }), [] {}},
    });
    EXPECT_EQ(firstRun, "");
    EXPECT_EQ(savedAt, 2);
    EXPECT_TRUE(std::filesystem::exists(Data() / "Archive" / "0" / "Screenshot.png"));
    ASSERT_TRUE(std::filesystem::exists(Data() / "Playing.json"));  // written as the game quit

    const std::string secondRun = Run({
        {"resume question", [] { return NewestBox() != nullptr; },
         [this] {
             EXPECT_FALSE(std::filesystem::exists(Data() / "Playing.json"));  // taken before it was read
             EXPECT_EQ(NewestBox()->Data().Content, SplashManager::c_ResumeQuestion);
             NewestBox()->OnLeftButtonClick();
         }},
        {"resumed", [&] { return Playing() && CommandIndex() == savedAt + 1; }, [] {}},
    });
    EXPECT_EQ(secondRun, "");
}

}  // namespace
