// The gameplay host headless: the real scene, engine and input, a stepped clock, and the
// screens around the host recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>

#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/HasReadManager.h"
#include "game/Settings/GameplaySettings.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;
using Oskelt::GameplayManager;
using Platform::KeyCode;
using Platform::LogLevel;

namespace {

// Toolbar button i sits at this x on the toolbar's row (layout units from the centre).
glm::vec2 ToolbarButtonAt(int i) { return {1082.0f - 104.0f * static_cast<float>(GameplayManager::ToolbarButtonCount - 1 - i), -617}; }

// Each SayLine is one command, so these are commands 0, 1 and 2, and a CommandIndex of 1 means the
// second line has been reached.
const std::string c_ThreeLines = SayLine("", "第一句话。") + SayLine("", "第二句话。") + SayLine("", "第三句话。");

// Tests drive the host through queued input and frames, then read the engine state. An advancing
// click leaves the story busy typing, and Run(1) brings it back to rest, so whether a Run follows
// a click decides which state a check sees.
class GameplayManagerTest : public GameplayFixture {
protected:
    void StartThreeLines()
    {
        AddScript("T", c_ThreeLines);
        StartWith("T");
        Run(1);  // the first line has typed out
    }
    // Goes through the pointer at the button's place instead of calling its handler. The last
    // button sits at x = 1082 and its left neighbour at 1082 - 104 = 978, so a change to the
    // toolbar's layout has to be matched in ToolbarButtonAt.
    void Click(int button) { ClickAt(ToolbarButtonAt(button)); }
    // Dereferences what the host returns without a check, so it must not be asked for a button
    // that a test has already destroyed.
    Oskelt::ButtonEx& Button(int i) { return *Host->Toolbar(static_cast<GameplayManager::ToolbarButton>(i)); }
};

TEST_F(GameplayManagerTest, EveryClickSourceAdvancesOnlyWhileTheDialogBoxIsShown)
{
    StartThreeLines();
    ASSERT_EQ(State().CommandIndex, 0);
    ClickAt();
    EXPECT_EQ(State().CommandIndex, 1) << "a left press on the stage";
    Run(1);

    // Hidden by the back input: presses, advance keys and the wheel write no click.
    Oskelt::CancelStack::OnCancel();
    // This is the back input under the EscBehaviour the fixture leaves in place; the back-to-title
    // test sets the value to 1 and gets a prompt instead.
    EXPECT_FALSE(Host->HasShow);
    ClickAt();
    Tap(KeyCode::Space);
    Tap(KeyCode::Return);
    WheelAt(-1);
    // A second of frames gives a click that was merely delayed time to show up in the index.
    Run(1);
    EXPECT_EQ(State().CommandIndex, 1);

    // The same back input toggles: hiding the box did not use up the handler, so a second call
    // shows it again.
    Oskelt::CancelStack::OnCancel();
    EXPECT_TRUE(Host->HasShow);
    Tap(KeyCode::Space);
    EXPECT_EQ(State().CommandIndex, 2) << "Space advances again";
    ClickAt({0, 200}, 1);
    Run(1);
    EXPECT_EQ(State().CommandIndex, 2) << "the right button does not advance";
}

TEST_F(GameplayManagerTest, WheelUpOpensTheBacklogOnlyWhileTheStoryRests)
{
    StartThreeLines();
    ClickAt();  // the second line starts typing: the story is busy
    // There is no Run between the click and the wheel, because the line must still be typing here.
    WheelAt(1);
    EXPECT_TRUE(Screens->Calls.empty());
    EXPECT_EQ(State().CommandIndex, 1) << "wheel up is no click";
    Run(1);
    WheelAt(1);
    Oskelt::HistoryPanelManager* backlog = Oskelt::HistoryPanelManager::Instance();
    ASSERT_NE(backlog, nullptr);
    EXPECT_TRUE(backlog->IsShown());
    // One entry for each line reached so far: commands 0 and 1.
    EXPECT_EQ(backlog->HistoryList().size(), 2u);
    // The panel has to be closed and its hiding run out before the wheel can reach the story
    // again.
    backlog->HidePanel();
    Run(1);
    WheelAt(-1);
    EXPECT_EQ(State().CommandIndex, 2) << "wheel down clicks";
}

TEST_F(GameplayManagerTest, OnlyTheSixIdleOnlyButtonsFollowTheEngineIdleState)
{
    StartThreeLines();
    // The loops below take every button outside this list to be usable in both states, so a new
    // idle-only button must be added here.
    const int idleOnly[] = {GameplayManager::BacklogButton,   GameplayManager::ArchiveMenuButton,
                            GameplayManager::HelpMenuButton,  GameplayManager::ScreenShotButton,
                            GameplayManager::SettingsButton,  GameplayManager::ExitButton};
    const auto isIdleOnly = [&](int i) { return std::find(std::begin(idleOnly), std::end(idleOnly), i) != std::end(idleOnly); };
    ClickAt();
    // The click has just started the second line, so the engine is busy: a listed button such as
    // BacklogButton must be off, an unlisted one such as SkipButton on.
    for (int i = 0; i < GameplayManager::ToolbarButtonCount; ++i)
        EXPECT_EQ(Button(i).Interactable(), !isIdleOnly(i)) << "busy, button " << i;
    Run(1);
    for (int i = 0; i < GameplayManager::ToolbarButtonCount; ++i)
        EXPECT_TRUE(Button(i).Interactable()) << "idle, button " << i;

    // The menu buttons reach the menu at their page; hover texts follow the pointer.
    Click(GameplayManager::SettingsButton);
    // The menu is a recorder here and covers nothing, so three toolbar clicks in a row all arrive.
    // They run from page 2 down to page 0, which gives the order expected below.
    Click(GameplayManager::HelpMenuButton);
    Click(GameplayManager::ArchiveMenuButton);
    EXPECT_EQ(Screens->Calls, (std::vector<std::string>{"OpenMenu 2", "OpenMenu 1", "OpenMenu 0"}));
    // The pointer is queued in screen coordinates while ToolbarButtonAt counts from the centre,
    // hence the added half screen.
    Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f + ToolbarButtonAt(GameplayManager::QuickSaveButton));
    Frame();
    const auto* hover = FindObject("GameplayCanvas/ButtonEffect/Text");
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->GetComponent<Platform::Text>()->GetText(), "快速保存存档。");
    Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f);
    Frame();
    EXPECT_EQ(hover->GetComponent<Platform::Text>()->GetText(), "");
}

TEST_F(GameplayManagerTest, SkipRunsByButtonOrHeldControlAndAnUnreadLineLocksTheKeyUntilReleased)
{
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += SayLine("", "第" + std::to_string(i) + "句。");
    AddScript("T", text);
    for (int i : {0, 1, 3, 4, 5})
        Oskelt::HasReadManager::AddHasReadDialog("T", std::to_string(i) + "第" + std::to_string(i) + "句。");
    StartWith("T");
    const float skipSpeed = Oskelt::GameplaySettings::Instance().SkipSpeed.Value();

    // No release is queued, so the key counts as held through all the frames up to the one that
    // lets it go.
    Keys.QueueKey(KeyCode::LeftControl, true);
    Frame();
    EXPECT_TRUE(State().IsSkip);
    EXPECT_EQ(TimeScale(), skipSpeed);
    Run(1);
    EXPECT_EQ(State().CommandIndex, 2) << "skipping stops at the unread line";
    EXPECT_FALSE(State().IsSkip);
    EXPECT_EQ(TimeScale(), 1.0f);
    Run(1);
    EXPECT_EQ(State().CommandIndex, 2) << "the key still held does not skip again";

    // The release needs a frame of its own, so that the host sees the key up and lifts the lock
    // before the next press.
    Keys.QueueKey(KeyCode::LeftControl, false);
    Frame();
    Keys.QueueKey(KeyCode::LeftControl, true);
    Frame();
    EXPECT_TRUE(State().IsSkip);
    Run(1);
    EXPECT_TRUE(State().IsFinished) << "the read lines after it are skipped to the end";
    Keys.QueueKey(KeyCode::LeftControl, false);
    Frame();
    EXPECT_FALSE(State().IsSkip);

    // The button's skip stays on with the key up; a second click ends it the next frame.
    Click(GameplayManager::SkipButton);
    // The button's skip is a state of its own beside the held key. It holds even though the story
    // has already finished.
    EXPECT_TRUE(Host->IsSkipByButton());
    EXPECT_TRUE(State().IsSkip);
    EXPECT_EQ(TimeScale(), skipSpeed);
    EXPECT_EQ(Button(GameplayManager::SkipButton).Colors.NormalColor, GameplayManager::c_ActiveTint);
    Click(GameplayManager::SkipButton);
    EXPECT_FALSE(State().IsSkip);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Button(GameplayManager::SkipButton).Colors.NormalColor, (Platform::Color{1, 1, 1, 1}));

    Click(GameplayManager::AutoplayButton);
    EXPECT_TRUE(State().IsAutoplay);
    EXPECT_EQ(Button(GameplayManager::AutoplayButton).Colors.NormalColor, GameplayManager::c_ActiveTint);
}

TEST_F(GameplayManagerTest, APauseHaltsTheStoryWhileTheTimeScaleIsWrittenEveryFrame)
{
    StartThreeLines();
    Click(GameplayManager::SkipButton);
    Host->PauseGame();
    EXPECT_TRUE(State().IsPaused);
    EXPECT_EQ(TimeScale(), 0.0f);
    Frame();
    // PauseGame wrote 0, but skip is still on and the next frame writes its speed over that. The
    // story is therefore held by IsPaused and not by the time scale.
    EXPECT_EQ(TimeScale(), Oskelt::GameplaySettings::Instance().SkipSpeed.Value()) << "the menu fades run fast";
    // Time is running again from here, so an unchanged index after a click and a second of frames
    // shows that the pause flag alone stops the story.
    const int index = State().CommandIndex;
    ClickAt();
    Run(1);
    EXPECT_EQ(State().CommandIndex, index);
    Click(GameplayManager::SkipButton);
    // The scale returns to 1 although the game is still paused, because it follows skip once
    // frames run.
    EXPECT_EQ(TimeScale(), 1.0f);

    Click(GameplayManager::RoadMapButton);  // the road-map button toggles the pause
    EXPECT_FALSE(State().IsPaused);
    Click(GameplayManager::RoadMapButton);
    EXPECT_TRUE(State().IsPaused);
}

TEST_F(GameplayManagerTest, AScriptRequestWinsAndLeavesTheArchiveRequestSet)
{
    AddScript("T", c_ThreeLines);
    AddScript("U", SayLine("", "另一段。"));
    // The two requests name different scripts, so the loaded name tells which one was taken.
    Oskelt::Archive archive;
    archive.ScriptName = "U";
    GameplayManager::StartFromArchive = archive;
    GameplayManager::StartFromScript = MakeScript("T");
    Load();
    Frame();
    EXPECT_EQ(Engine().Get<Oskelt::ScriptModel>().Name, "T");
    // The request that was used is cleared, while the archive request that lost is kept.
    EXPECT_EQ(GameplayManager::StartFromScript, nullptr);
    ASSERT_TRUE(GameplayManager::StartFromArchive.has_value());
}

TEST_F(GameplayManagerTest, AnArchiveRequestLoadsAndNoRequestIsReported)
{
    AddScript("T", c_ThreeLines);
    Oskelt::Archive archive;
    archive.ScriptName = "T";
    archive.TargetIndex = 2;
    GameplayManager::StartFromArchive = archive;
    Load();
    Frame();
    EXPECT_EQ(State().CommandIndex, 2);
    EXPECT_FALSE(GameplayManager::StartFromArchive.has_value());

    // The archive request was consumed by the first load and no script request was set, so this
    // load has nothing to start from.
    Load();
    Frame();
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "No script or archive to start from."));
    Frame();  // a scene without a script runs on
}

TEST_F(GameplayManagerTest, QuickLoadingOneQuickSaveTwiceGivesTheSamePositionAndBacklog)
{
    StartThreeLines();
    Click(GameplayManager::QuickLoadButton);  // no quick save yet: nothing happens
    EXPECT_EQ(State().CommandIndex, 0);
    ClickAt();
    Run(1);
    Click(GameplayManager::QuickSaveButton);
    ASSERT_TRUE(Host->TestArchive.has_value());
    EXPECT_EQ(Host->TestArchive->TargetIndex, 1);
    // The second round shows that loading neither uses up nor changes the quick save: both rounds
    // go from 1 to 2 and back to 1.
    for (int round = 0; round < 2; ++round) {
        ClickAt();
        Run(1);
        EXPECT_EQ(State().CommandIndex, 2);
        Click(GameplayManager::QuickLoadButton);
        Run(1);
        EXPECT_EQ(State().CommandIndex, 1) << "round " << round;
        // Loading must replace the backlog and not append to it, so the third line read in this
        // round is gone and the first two appear once each.
        ASSERT_EQ(Backlog().size(), 2u) << "round " << round;
        EXPECT_EQ(Backlog()[1]->Content, "第二句话。");
    }
}

TEST_F(GameplayManagerTest, TheBackToTitlePromptPausesAndItsCancelResumes)
{
    // Set before the back input is sent, since this value makes it open the prompt instead of
    // hiding the box.
    Oskelt::GameplaySettings::Instance().EscBehaviour.SetValue(1);
    StartThreeLines();
    Oskelt::CancelStack::OnCancel();
    ASSERT_EQ(Screens->Popups.size(), 1u);
    // A reference into the recorder's list, used only until the exit button adds another popup;
    // the second prompt is read by index.
    const Oskelt::PopupWindowData& prompt = Screens->Popups[0];
    EXPECT_EQ(prompt.Content, "确定要返回标题界面吗？\n未保存的进度将会丢失。");
    EXPECT_TRUE(prompt.IsTwoButton);
    EXPECT_EQ(prompt.LeftButtonText, "确定");
    EXPECT_EQ(prompt.RightButtonText, "取消");
    EXPECT_TRUE(prompt.CanCloseWithCancel);
    EXPECT_TRUE(State().IsPaused);
    EXPECT_TRUE(Host->HasShow) << "the box stays";
    prompt.RightButtonCallback();
    EXPECT_FALSE(State().IsPaused);
    Click(GameplayManager::ExitButton);
    ASSERT_EQ(Screens->Popups.size(), 2u);
    // The prompt's cancel action must resume the story just as its right button does, or closing
    // it with the back input would leave the game paused.
    Screens->Popups[1].OnCancelAction();
    EXPECT_FALSE(State().IsPaused);
}

TEST_F(GameplayManagerTest, AScreenshotIsWrittenUnderItsTimeStampAndAFailureIsToldAndLeaksNothing)
{
    // tm counts months from 0 and years from 1900, so 4 is May and 126 is 2026; -1 lets mktime
    // work out daylight saving itself.
    const std::tm moment{.tm_sec = 9, .tm_min = 8, .tm_hour = 7, .tm_mday = 6, .tm_mon = 4, .tm_year = 126, .tm_isdst = -1};
    std::tm local = moment;
    // mktime reads the fields as local time, so the expected name 20260506070809 holds in any time
    // zone only if ScreenshotPath formats local time too.
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    EXPECT_EQ(GameplayManager::ScreenshotPath(when), Folder.Root / "Desktop" / "Oskelt截图" / "Oskelt-20260506070809.png");

    StartThreeLines();
    Click(GameplayManager::ScreenShotButton);
    ASSERT_EQ(Screens->Popups.size(), 1u);
    const std::string content = Screens->Popups[0].Content.ValueOrEmpty();
    // rfind with position 0 matches at the very start or not at all, which makes it a prefix test;
    // the rest of the message is the file's path.
    ASSERT_EQ(content.rfind("截图已保存至", 0), 0u) << content;
    const std::filesystem::path file = content.substr(std::string("截图已保存至").size());
    EXPECT_TRUE(std::filesystem::exists(file));
    // The real clock is used here, so the check is on the shape alone: 4 digits for the year and 2
    // for each of five further fields make 14.
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex("Oskelt-[0-9]{14}\\.png")));
    EXPECT_EQ(Screens->Popups[0].OneButtonText, "好的");
    EXPECT_EQ(Platform::RenderTexturePool::Shared().InUseCount(), 0);

    // A desktop folder that is a file: the write fails, the player is told, nothing is held.
    ServicesTest::WriteFile(Folder.Root / "NotAFolder", "x");
    GameplayManager::DesktopFolder = Folder.Root / "NotAFolder";
    Click(GameplayManager::ScreenShotButton);
    ASSERT_EQ(Screens->Popups.size(), 2u);
    EXPECT_EQ(Screens->Popups[1].Content.ValueOrEmpty().rfind("截图保存失败", 0), 0u);
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "截图保存失败"));
    // The failing path must give its render texture back to the pool as well.
    EXPECT_EQ(Platform::RenderTexturePool::Shared().InUseCount(), 0);
}

TEST_F(GameplayManagerTest, PlayingJsonIsWrittenOnPauseAndQuitAndRemovedOnResume)
{
    Platform::Application application;  // minimise and restore arrive as its pause events
    const std::filesystem::path playing = Folder.Data() / "Playing.json";
    StartThreeLines();
    // The second line is still typing when the pause arrives, and the saved archive already has it
    // as target index 1 and as the second backlog entry.
    ClickAt();
    application.SetPaused(true);
    ASSERT_TRUE(std::filesystem::exists(playing));
    const auto saved = Platform::FromJson<Oskelt::Archive>(ServicesTest::ReadFile(playing));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->ScriptName, "T");
    EXPECT_EQ(saved->TargetIndex, 1);
    EXPECT_EQ(saved->HistoryList.size(), 2u);
    application.SetPaused(false);
    EXPECT_FALSE(std::filesystem::exists(playing));
    // The resume has just removed the file, so finding it afterwards proves that quitting wrote it
    // anew.
    application.NotifyQuitting();
    EXPECT_TRUE(std::filesystem::exists(playing));
}

TEST_F(GameplayManagerTest, DestroyedToolbarPartsAreLeftAloneByTheIdleStateAndTheHoverTexts)
{
    StartThreeLines();
    Platform::Object::Destroy(&Button(GameplayManager::BacklogButton).GetGameObject());
    Platform::Object::Destroy(FindObject("GameplayCanvas/ButtonEffect"));
    Frame();  // destruction happens at the end of the frame
    ClickAt();  // busy, then idle: the idle-only buttons are switched
    Run(1);
    // The pointer enters a button and then leaves it, so both the setting and the clearing of the
    // hover text run without their text object.
    Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f + ToolbarButtonAt(GameplayManager::QuickSaveButton));
    Frame();
    Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f);
    Frame();
    WheelAt(1);  // no backlog button: wheel up opens nothing
    EXPECT_TRUE(Screens->Calls.empty());
    // The buttons that remain must still be switched back on at idle, even though one of their
    // group is gone.
    EXPECT_TRUE(Button(GameplayManager::ExitButton).Interactable());
}

TEST_F(GameplayManagerTest, LeavingTheSceneDropsTheBackHandlerThenDisposesTheEngineAndClearsTheCaches)
{
    StartThreeLines();
    EXPECT_EQ(Oskelt::CancelStack::Count(), 1u);
    // Drops what loading and playing logged, so the order below comes from leaving the scene
    // alone.
    Log.Entries.clear();
    Core.Scenes().RegisterScene("Other", [] {});
    Core.Scenes().LoadSceneNow("Other");
    EXPECT_EQ(GameplayManager::Instance(), nullptr);
    EXPECT_EQ(Oskelt::CancelStack::Count(), 0u);
    std::vector<std::string> order;
    for (const auto& entry : Log.Entries)
        if (entry.Message == "离开场景了" || entry.Message == "HistoryModel Dispose")
            order.push_back(entry.Message);
    // Comparing the whole list also catches a message that is missing or logged twice, for
    // instance by a second disposal.
    EXPECT_EQ(order, (std::vector<std::string>{"离开场景了", "HistoryModel Dispose"}));
}

}  // namespace
