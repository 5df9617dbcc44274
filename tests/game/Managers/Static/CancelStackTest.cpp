/*
 * Drives CancelStack through real input: a queued key or mouse press is taken in by one Runtime
 * frame, with an AppEventFunctionCallback in the scene, and runs the newest entry or, on an empty
 * stack, opens the quit question. FakeMessageBoxes is the current presenter and registers an entry
 * of its own for a box that cancel may close, so boxes and stack act on each other. Tests read the
 * order of runs from Ran, the boxes from Shown and the entries left from Count().
 */
#include "game/Managers/Static/CancelStack.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Settings/GameplaySettings.h"
#include "game/UI/Common/IPopupWindowPresenter.h"
#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"

using namespace Oskelt;
using Platform::KeyCode;

namespace {

// A message box that shows each request and closes like the real one: its cancel entry is pushed
// when it opens and removed when any button or the cancel input closes it.
class FakeMessageBoxes : public IPopupWindowPresenter {
public:
    FakeMessageBoxes() { IPopupWindowPresenter::SetCurrent(this); }
    ~FakeMessageBoxes() override { IPopupWindowPresenter::SetCurrent(nullptr); }
    void ShowPopupWindow(PopupWindowData popup) override
    {
        Shown.push_back(popup.Content.ValueOrEmpty());
        Open = std::move(popup);
        if (Open->CanCloseWithCancel)
            CancelStack::Register([this] { Close(); }, Open->Content.ValueOrEmpty(), true);
    }
    void Press(bool left)
    {
        // Copies the popup first, since Close() empties Open and would destroy the callback with
        // it. Closing before the call also leaves Open free for a box that the callback may show.
        PopupWindowData popup = *Open;
        Close();
        const auto& callback = left ? popup.LeftButtonCallback : popup.RightButtonCallback;
        if (callback)
            callback();
    }
    void Close()
    {
        // The box's text is its id on the stack, so it must be read before Open is reset. When the
        // cancel input closes the box, its one-time entry is already gone and this finds nothing
        // to remove.
        CancelStack::Unregister(Open->Content.ValueOrEmpty());
        Open.reset();
    }

    std::vector<std::string> Shown;
    std::optional<PopupWindowData> Open;
};

class Cancel : public ServicesTest::ServicesFixture {
protected:
    Cancel()
    {
        Platform::GameObject::Create("AppEvents")->AddComponent<AppEventFunctionCallback>();
        CancelStack::Init();
    }
    // One frame in which the given key or button went down.
    void Frame(std::optional<KeyCode> key, bool rightButton = false)
    {
        if (key)
            Input.QueueKey(*key, true);
        if (rightButton)
            Input.QueueMouseButton(1, true);
        Core.RunFrame(1.0 / 60);
        // The release is queued after the frame and taken in by the next one, so two Escape()
        // calls in a row count as two presses.
        if (key)
            Input.QueueKey(*key, false);
        if (rightButton)
            Input.QueueMouseButton(1, false);
    }
    void Escape() { Frame(KeyCode::Escape); }

    Platform::Application Application;
    Platform::Runtime Core;
    Platform::Input Input{Core};
    FakeMessageBoxes Boxes;
    std::vector<std::string> Ran;
};

}  // namespace

TEST_F(Cancel, AnEmptyStackAsksWhetherToQuitAndASecondEscapeClosesTheQuestion)
{
    Escape();
    ASSERT_EQ(Boxes.Shown, std::vector<std::string>{"确定要退出游戏吗？"});
    // Refers into Boxes.Open, so it must not be used after the second Escape closes the box.
    const PopupWindowData& prompt = *Boxes.Open;
    EXPECT_TRUE(prompt.IsTwoButton);
    EXPECT_TRUE(prompt.LeftButtonText == "确定");
    EXPECT_TRUE(prompt.LeftButtonCallback);
    EXPECT_TRUE(prompt.RightButtonText == "取消");
    EXPECT_FALSE(prompt.RightButtonCallback);
    EXPECT_TRUE(prompt.OneButtonText.IsNull());
    EXPECT_FALSE(prompt.OneButtonCallback);
    EXPECT_TRUE(prompt.CanCloseWithCancel);
    EXPECT_FALSE(prompt.OnCancelAction);
    const PopupWindowData blank;
    EXPECT_TRUE(blank.Content.IsNull() && blank.LeftButtonText.IsNull() && blank.RightButtonText.IsNull());
    EXPECT_FALSE(blank.IsTwoButton || blank.CanCloseWithCancel);
    Escape();
    EXPECT_FALSE(Boxes.Open.has_value());
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(CancelStack::Count(), 0u);
    EXPECT_FALSE(Application.IsQuitRequested());
}

TEST_F(Cancel, TheQuitQuestionsButtonsQuitOrCloseIt)
{
    Escape();
    Boxes.Press(false);  // 取消
    EXPECT_EQ(CancelStack::Count(), 0u);
    EXPECT_FALSE(Application.IsQuitRequested());
    Escape();
    Boxes.Press(true);  // 确定
    EXPECT_TRUE(Application.IsQuitRequested());
}

TEST_F(Cancel, EntriesRunNewestFirstAndOneTimeEntriesGoBeforeTheyRun)
{
    CancelStack::Register([this] { Ran.push_back("gameplay"); }, "GameplayScene", false);
    CancelStack::Register([this] {
        Ran.push_back("menu");
        CancelStack::Unregister("Menu");  // the menu's own close finds its entry already gone
    }, "Menu", true);
    // The first Escape takes Menu off and runs it; the next two both reach GameplayScene, which is
    // not one-time and stays, so one entry is left.
    Escape();
    Escape();
    Escape();
    EXPECT_EQ(Ran, (std::vector<std::string>{"menu", "gameplay", "gameplay"}));
    EXPECT_EQ(CancelStack::Count(), 1u);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(Cancel, UnregisterRemovesEveryEntryWithTheIdWhereverItLies)
{
    CancelStack::Register([this] { Ran.push_back("bottom"); }, "GameplayScene", false);
    // Message boxes use their text as id, so two boxes with the same words share one.
    CancelStack::Register([this] { Ran.push_back("box 1"); }, "同一句话", true);
    CancelStack::Register([this] { Ran.push_back("menu"); }, "Menu", true);
    CancelStack::Register([this] { Ran.push_back("box 2"); }, "同一句话", true);
    CancelStack::Unregister("同一句话");
    CancelStack::Unregister("not there");
    EXPECT_EQ(CancelStack::Count(), 2u);
    CancelStack::OnCancel();
    CancelStack::OnCancel();
    EXPECT_EQ(Ran, (std::vector<std::string>{"menu", "bottom"}));
}

TEST_F(Cancel, TheRightButtonCancelsOnlyWhenTheSettingAllowsIt)
{
    CancelStack::Register([this] { Ran.push_back("x"); }, "GameplayScene", false);
    Frame(std::nullopt, true);
    EXPECT_EQ(Ran.size(), 1u);
    // The setting stays off from here on: the count of 1 does not move for the right button, goes
    // to 2 with Escape and stays there for Space.
    GameplaySettings::Instance().AllowMouseReturnInput.SetValue(false);
    Frame(std::nullopt, true);
    EXPECT_EQ(Ran.size(), 1u);
    Frame(KeyCode::Escape, true);  // both at once: one cancel
    EXPECT_EQ(Ran.size(), 2u);
    Frame(KeyCode::Space);
    EXPECT_EQ(Ran.size(), 2u);
}

TEST_F(Cancel, AFailingActionIsLoggedAndTheGameGoesOn)
{
    CancelStack::Register([] { throw std::runtime_error("broken screen"); }, "Broken", true);
    Escape();
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Error, "broken screen"));
    // The one-time entry left the stack before its action threw, so the next Escape finds the
    // stack empty and opens the quit question.
    EXPECT_EQ(CancelStack::Count(), 0u);
    Escape();
    EXPECT_EQ(Boxes.Shown.size(), 1u);
}
