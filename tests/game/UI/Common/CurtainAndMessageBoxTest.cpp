// The colour curtain's fades and the message boxes' lifecycle, order, cancel entries and fades
// on unscaled time.

#include "game/UI/Common/ShellTestSupport.h"

#include "game/DebugKeyPopup.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/Text.h"

using namespace Oskelt;
using ShellTest::ShellFixture;

namespace {

class CurtainAndMessageBoxTest : public ShellFixture {
protected:
    CurtainAndMessageBoxTest()
    {
        BuildShared();
        Frame();
    }
    LoadAnimationManager& Curtain() { return *LoadAnimationManager::Instance(); }
    bool CurtainShown() { return Curtain().ColorObject->ActiveSelf(); }

    // The callbacks copy the text but refer to the caller's list, which therefore has to outlive
    // the box. Each entry names the way the box was answered and its text, so one list shows the
    // order across several boxes.
    static PopupWindowData TwoButtons(const std::string& content, std::vector<std::string>& calls, bool cancel = true)
    {
        PopupWindowData data;
        data.Content = content;
        data.IsTwoButton = true;
        data.LeftButtonText = "确认";
        data.RightButtonText = "取消";
        data.LeftButtonCallback = [&calls, content] { calls.push_back("left " + content); };
        data.RightButtonCallback = [&calls, content] { calls.push_back("right " + content); };
        data.CanCloseWithCancel = cancel;
        data.OnCancelAction = [&calls, content] { calls.push_back("cancel " + content); };
        return data;
    }
    std::vector<std::string> Calls;
};

TEST_F(CurtainAndMessageBoxTest, TheCurtainCoversAndUncoversAtOnceForZeroDurations)
{
    int called = 0;
    Curtain().OpenColor(0, [&] { ++called; });
    EXPECT_EQ(called, 1);  // in the same call
    EXPECT_TRUE(CurtainShown());
    EXPECT_FLOAT_EQ(CurtainAlpha(), 1);
    // The image takes the pointer input while the curtain covers the screen, so nothing beneath it
    // can be clicked.
    EXPECT_TRUE(Curtain().ColorImage->RaycastTarget());
    // A duration of 0 ends within the call as well; no frame runs in this test.
    Curtain().CloseColor(0);
    EXPECT_FALSE(CurtainShown());
    EXPECT_FALSE(Curtain().ColorImage->RaycastTarget());
}

TEST_F(CurtainAndMessageBoxTest, ANewFadeTakesOverFromTheRunningOne)
{
    int called = 0;
    Curtain().OpenColor(1, [&] { ++called; });
    Wait(0.5);
    const float halfWay = CurtainAlpha();
    // The bounds are wide because only a fade under way has to be shown, not the exact curve.
    EXPECT_GT(halfWay, 0.3f);
    EXPECT_LT(halfWay, 0.9f);  // the default ease is not linear
    Curtain().CloseColor(1);  // input passes at once, the open callback never runs
    EXPECT_FALSE(Curtain().ColorImage->RaycastTarget());
    Wait(0.3);
    // The close fade goes on from the alpha it found and is still running after 0.3 of its 1
    // second, so the curtain object stays active.
    EXPECT_LT(CurtainAlpha(), halfWay);
    EXPECT_TRUE(CurtainShown());

    Curtain().OpenColor(1, [&] { ++called; });  // back in from where the close fade stopped
    EXPECT_TRUE(CurtainShown());
    Wait(1.1);
    EXPECT_FLOAT_EQ(CurtainAlpha(), 1);
    // Only the second opening reports back. The callback of the first was dropped when the close
    // took over, otherwise the count would be 2.
    EXPECT_EQ(called, 1);
    Curtain().CloseColor(1);
    Wait(1.1);
    EXPECT_FALSE(CurtainShown());
    EXPECT_EQ(called, 1);
}

TEST_F(CurtainAndMessageBoxTest, ABoxFadesInOnUnscaledTimeBlursTheScreenAndEndsAfterItsAnswer)
{
    // With a time scale of 0 scaled time stands still, so a fade that used it would stay at alpha
    // 0.
    Core.Clock().SetTimeScale(0);  // a paused story
    IPopupWindowPresenter::Show(TwoButtons("确定要删除存档吗？\n删除后将无法恢复。", Calls));
    ASSERT_EQ(Boxes().size(), 1u);
    PopupWindow* box = Boxes()[0];
    EXPECT_FLOAT_EQ(box->m_CanvasGroup->Alpha(), 0);
    EXPECT_EQ(box->m_Content->GetText(), "确定要删除存档吗？\n删除后将无法恢复。");
    EXPECT_EQ(box->m_LeftButtonText->GetText(), "确认");
    EXPECT_EQ(box->m_RightButtonText->GetText(), "取消");
    EXPECT_TRUE(box->m_LeftButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box->m_OneButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(CancelStack::Count(), 1u);

    Frame();  // the end of the opening frame takes the backdrop
    ASSERT_NE(box->BlurTexture(), nullptr);
    EXPECT_EQ(box->m_BlurImage->GetTexture(), box->BlurTexture());
    // Counted while the box holds its blurred backdrop, so giving that texture back later makes
    // the count one lower.
    const int inUse = Platform::RenderTexturePool::Shared().InUseCount();
    Wait(0.3);
    EXPECT_FLOAT_EQ(box->m_CanvasGroup->Alpha(), 1);

    ClickOn(*box->m_LeftButton);
    EXPECT_EQ(Calls, (std::vector<std::string>{"left 确定要删除存档吗？\n删除后将无法恢复。"}));
    EXPECT_TRUE(box->IsClosing());
    // The entry goes with the answer, not with the end of the fade, so the cancel input cannot
    // reach a box that is already closing.
    EXPECT_EQ(CancelStack::Count(), 0u);
    box->OnLeftButtonClick();  // a box fading out takes no second answer
    box->OnRightButtonClick();
    EXPECT_EQ(Calls.size(), 1u);
    // Long enough for the fade to end; the box is then gone and its backdrop is back in the pool.
    Wait(0.4);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Platform::RenderTexturePool::Shared().InUseCount(), inUse - 1);
}

TEST_F(CurtainAndMessageBoxTest, TheCancelInputClosesTheNewestBoxThatAllowsIt)
{
    IPopupWindowPresenter::Show(TwoButtons("older", Calls));
    IPopupWindowPresenter::Show(TwoButtons("newer", Calls));
    // Shown last but with no cancel entry, so the cancel input passes it and reaches "newer"
    // first.
    IPopupWindowPresenter::Show(TwoButtons("fixed", Calls, false));
    Frame();
    PressEscape();
    EXPECT_EQ(Calls, (std::vector<std::string>{"cancel newer"}));
    PressEscape();
    EXPECT_EQ(Calls, (std::vector<std::string>{"cancel newer", "cancel older"}));
    // Only the box that ignores the cancel input is left: the empty stack asks whether to quit.
    PressEscape();
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "确定要退出游戏吗？");
    EXPECT_EQ(OpenBox()->m_LeftButtonText->GetText(), "确定");
}

TEST_F(CurtainAndMessageBoxTest, ClosingOneOfTwoBoxesWithTheSameTextRemovesBothCancelEntries)
{
    IPopupWindowPresenter::Show(TwoButtons("same", Calls));
    IPopupWindowPresenter::Show(TwoButtons("same", Calls));
    EXPECT_EQ(CancelStack::Count(), 2u);
    Boxes()[1]->OnRightButtonClick();
    EXPECT_EQ(CancelStack::Count(), 0u);
    EXPECT_FALSE(Boxes()[0]->IsClosing());
}

TEST_F(CurtainAndMessageBoxTest, AFailingCallbackLeavesTheBoxOpenAndADestroyedBoxTakesItsCancelEntry)
{
    PopupWindowData data = TwoButtons("fails", Calls);
    // Replaces the logging callback with one that fails, as a save might.
    data.LeftButtonCallback = [] { throw std::runtime_error("disk full"); };
    IPopupWindowPresenter::Show(std::move(data));
    PopupWindow* box = Boxes()[0];
    EXPECT_THROW(box->OnLeftButtonClick(), std::runtime_error);
    // The exception leaves the click before the box begins to close, so the box and its cancel
    // entry remain and the question can be answered again.
    EXPECT_FALSE(box->IsClosing());
    EXPECT_EQ(CancelStack::Count(), 1u);

    // The box is destroyed without an answer, so its cancel entry has to be removed by the
    // destruction itself. The check follows a frame, in which the destruction is carried out.
    Platform::Object::Destroy(&box->GetGameObject());
    Frame();
    EXPECT_EQ(CancelStack::Count(), 0u);
    PressEscape();  // nothing dangles: the quit question opens
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox()->m_Content->GetText(), "确定要退出游戏吗？");
}

TEST_F(CurtainAndMessageBoxTest, AOneButtonBoxAndTheDebugKeyBoxGoThroughTheSameManager)
{
    PopupWindowData data;
    // Only the text and one label are set; the defaults of the other fields give a single button
    // and no cancel entry.
    data.Content = "这个功能还没做完喵~";
    data.OneButtonText = "好的喵";
    IPopupWindowPresenter::Show(std::move(data));
    PopupWindow* box = Boxes()[0];
    EXPECT_TRUE(box->m_OneButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box->m_LeftButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(box->m_RightButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(CancelStack::Count(), 0u);  // it may not close with the cancel input
    // No callback was set for this button, and the click closes the box all the same.
    box->OnOneButtonClick();
    EXPECT_TRUE(box->IsClosing());

    Platform::GameObject::Create("Keys")->AddComponent<KeyManager>();
    // The key press is queued and is seen by the component in the next frame.
    Keys.QueueKey(Platform::KeyCode::A, true);
    Frame();
    ASSERT_NE(OpenBox(), nullptr);
    // Only a part of the text is looked for, so the check does not depend on how the key is named.
    EXPECT_NE(OpenBox()->m_Content->GetText().find("你刚刚按了"), std::string::npos);
}

}  // namespace
