// The backlog in the gameplay scene: opening and closing with the pause and the back entry, the
// measurement cache and its correction to the rendered size, choosing an entry, the wheel-down
// close at the bottom, and reopening while the close fade runs.

#include <gtest/gtest.h>

#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/UI/Scene/GameplayScene/History/HistoryItemController.h"
#include "game/UI/Scene/GameplayScene/History/HistoryLayout.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/Utils/ButtonEx.h"
#include "game/Utils/ScrollViewEx.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioTestSupport.h"
#include "platform/Core/World.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"

using namespace GameplayTest;

namespace {

using Oskelt::History;
using Oskelt::HistoryLayout;
using Oskelt::HistoryPanelManager;

// Opens the backlog panel over a running story and checks its rows, scroll position, menu, pause
// state and back entry together. Entries makes the test data: names alternate, TargetIndex equals
// the position in the list, and each fifth entry (4, 9, 14 and so on) has a long text that has to
// wrap. Most tests hand this list straight to ShowPanel, so what is shown does not depend on how
// far the story has played. Opening and choosing act at once, while closing finishes only after a
// fade, so the tests let time pass before they check what a close leaves behind.
std::vector<std::shared_ptr<History>> Entries(int count)
{
    std::vector<std::shared_ptr<History>> list;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<History>();
        entry->ScriptName = "S";
        entry->TargetIndex = i;
        entry->Name = i % 2 ? "Corvel" : "Nerith";
        entry->Content = i % 5 == 4 ? "早读课上，窗外的梧桐叶一片片落下来，我一边背着课文，一边想着中午要去食堂吃什么。"
                                    : "第" + std::to_string(i) + "句：今天也要加油。";
        list.push_back(entry);
    }
    return list;
}

class HistoryPanelTest : public GameplayFixture {
protected:
    // The scene has to be loaded before the panel's instance is fetched. The script has just two
    // spoken lines, which is what the jump test counts on.
    void SetUp() override
    {
        AddScript("S", SayLine("Nerith", "早上好。") + SayLine("Corvel", "早。"));
        StartWith("S");
        Panel = HistoryPanelManager::Instance();
        ASSERT_NE(Panel, nullptr);
        List = Entries(40);
    }
    Platform::GameObject* PanelObject() { return FindObject("GameplayCanvas/HistoryPanel"); }
    // Null means that the entry has no drawn row at the current scroll position. Inactive rows are
    // skipped whichever entry they hold, so a match is a row on display.
    Oskelt::HistoryItemController* RowOf(const std::shared_ptr<History>& entry)
    {
        for (Oskelt::HistoryItemController* row : Panel->Rows())
            if (row->GetGameObject().ActiveSelf() && row->Entry() == entry)
                return row;
        return nullptr;
    }
    // The offset is 0 at the top of the list and grows towards the newest entry, up to the
    // content's height minus the view's height.
    float Scroll() { return Panel->Parts().ContentRectTransform->AnchoredPosition().y; }

    HistoryPanelManager* Panel = nullptr;
    std::vector<std::shared_ptr<History>> List;
};

TEST_F(HistoryPanelTest, OpeningPausesMeasuresOnceAndShowsTheNewestAtTheBottom)
{
    // The stack's depth is taken before opening, so the test checks the panel's own single entry
    // whatever else is on the stack.
    const std::size_t stack = Oskelt::CancelStack::Count();
    Panel->ShowPanel(List);
    EXPECT_TRUE(State().IsPaused);
    EXPECT_EQ(Oskelt::CancelStack::Count(), stack + 1);
    for (const auto& entry : List)
        EXPECT_TRUE(entry->HasGeneratedSize);
    // Entry 4 is the first long one and entry 3 a short one, so their heights show whether
    // wrapping was measured.
    EXPECT_GT(List[4]->TextSizeDelta.y, List[3]->TextSizeDelta.y) << "a long line wraps";
    EXPECT_LE(List[4]->TextSizeDelta.x, HistoryLayout::MAX_WIDTH);
    const float content = Panel->Parts().ContentRectTransform->SizeDelta().y;
    EXPECT_FLOAT_EQ(content, HistoryLayout::ContentHeight(List, nullptr));
    EXPECT_FLOAT_EQ(Scroll(), content - HistoryLayout::VIEW_HEIGHT);
    EXPECT_NE(RowOf(List.back()), nullptr);
    EXPECT_EQ(RowOf(List.front()), nullptr) << "only rows in the window are drawn";

    Panel->ShowPanel(List);
    EXPECT_EQ(Oskelt::CancelStack::Count(), stack + 1) << "a second opening does nothing";

    // Drawn rows take their text's rendered size.
    Run(0.6);
    EXPECT_TRUE(List.back()->IsRenderSize);
    EXPECT_NE(Panel->BlurTexture(), nullptr);

    Panel->HidePanel();
    // The second call comes while the first close is still under way. It must not take another
    // entry off the cancel stack, which has to end at its starting depth.
    Panel->HidePanel();
    Run(1);
    EXPECT_FALSE(State().IsPaused);
    EXPECT_EQ(Oskelt::CancelStack::Count(), stack);
    EXPECT_FALSE(PanelObject()->ActiveSelf());
    EXPECT_EQ(Panel->BlurTexture(), nullptr);
}

TEST_F(HistoryPanelTest, AFontChangeMakesEveryEntryMeasureAgain)
{
    // The model's list holds the same shared entries as List, so the flags that OnFontChanged
    // clears can be read through List.
    Engine().Get<Oskelt::HistoryModel>().HistoryList = List;
    Panel->ShowPanel(Engine().Get<Oskelt::HistoryModel>().HistoryList);
    Run(0.2);
    EXPECT_TRUE(List.back()->IsRenderSize);
    Engine().Get<Oskelt::HistoryModel>().OnFontChanged();
    EXPECT_FALSE(List[0]->HasGeneratedSize);
    EXPECT_FALSE(List.back()->IsRenderSize);
    // Heights are measured again first, because the rows drawn next are placed by them. The
    // rendered size follows a frame later, and just for rows that are drawn.
    Panel->UpdateItemHeights();
    Panel->DisplayVisibleItems();
    EXPECT_TRUE(List[0]->HasGeneratedSize);
    EXPECT_GT(List[0]->TextSizeDelta.y, 0);
    Frame();
    EXPECT_TRUE(List.back()->IsRenderSize) << "a drawn row takes its rendered size again";
}

TEST_F(HistoryPanelTest, ChoosingAnEntryGrowsItsRowAndShowsTheMenuUnderItAndChoosingAgainUndoes)
{
    Panel->ShowPanel(List);
    Frame();
    // Entry 38 is the last but one, so it is in view when the panel opens at the bottom.
    const auto& entry = List[38];
    Oskelt::HistoryItemController* row = RowOf(entry);
    ASSERT_NE(row, nullptr);
    // The height is kept from before the choice, and the same row object is read afterwards:
    // choosing must resize the row in place by 50, and choosing again must take that back.
    const float height = row->RectTransform()->SizeDelta().y;
    Panel->ChooseHistory(entry);
    EXPECT_FLOAT_EQ(row->RectTransform()->SizeDelta().y, height + 50);
    Platform::RectTransform* menu = Panel->Parts().ButtonMenuRect.Get();
    EXPECT_TRUE(menu->GetGameObject().ActiveSelf());
    EXPECT_EQ(menu->AnchoredPosition(), HistoryLayout::MenuPosition(*entry, row->RectTransform()->AnchoredPosition().y));
    EXPECT_FALSE(Panel->Parts().ReplayVoiceButton->GetGameObject().ActiveSelf()) << "no voice clip";
    EXPECT_TRUE(row->Parts().DotImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->Parts().ReplayVoiceButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(row->Parts().LineUp->GetRectTransform()->SizeDelta().y, 45);

    Panel->ChooseHistory(entry);
    EXPECT_EQ(Panel->ChosenHistory(), nullptr);
    EXPECT_FLOAT_EQ(row->RectTransform()->SizeDelta().y, height);
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
}

// Voices read from a temporary asset root for the length of a test.
struct VoiceAssets {
    // The body runs after Root has been built, and the destructor's body runs before Root is
    // destroyed, so the voice manager does not keep a pointer to a store that is gone.
    VoiceAssets() { Oskelt::VoiceManager::UseAssetStore(&Root.Store); }
    ~VoiceAssets() { Oskelt::VoiceManager::UseAssetStore(nullptr); }
    AudioTest::TempAssetRoot Root;
};

TEST_F(HistoryPanelTest, AnEntryWithAVoiceOffersItsReplayAndPlaysTheClipFromTheRowAndTheMenu)
{
    VoiceAssets voices;
    // The clip's path is made of the entry's script name, voice key and target index: "S",
    // "Nerith" and 38. A change to Entries that alters these has to be followed here.
    voices.Root.AddClip("Voice/S/Nerith/38", 1.0);
    List[38]->VoiceKey = "Nerith";
    Oskelt::AudioManager* audio = nullptr;
    {
        Platform::World::BuildScope scope(Platform::World::Current());
        audio = Platform::GameObject::Create("AudioManager")->AddComponent<Oskelt::AudioManager>();
        audio->CurrentMixer = Oskelt::AudioManager::CreateMixer();
    }
    // Gives the source playing under the voice key, or null when there is none, when its object is
    // gone or when it has stopped.
    const auto playing = [audio]() -> Platform::AudioSource* {
        auto* source = audio->PlayingLongAudioSource.Find(Oskelt::VoiceManager::c_AudioKey);
        return source != nullptr && source->Get() != nullptr && source->Get()->IsPlaying() ? source->Get() : nullptr;
    };
    Panel->ShowPanel(List);
    Run(0.6);

    Oskelt::HistoryItemController* row = RowOf(List[38]);
    ASSERT_NE(row, nullptr);
    const auto& parts = row->Parts();
    EXPECT_TRUE(parts.ReplayVoiceButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.DotImage->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(parts.LineUp->GetRectTransform()->SizeDelta().y, 20) << "the shorter segment above the button";
    EXPECT_FALSE(RowOf(List[37])->Parts().ReplayVoiceButton->GetGameObject().ActiveSelf()) << "its neighbour has none";

    // Goes through real pointer input at the button's place on screen, so the button must be
    // visible and reachable as well as wired. The cast holds because UI objects have a
    // RectTransform as their transform.
    ClickOn(*static_cast<Platform::RectTransform*>(&parts.ReplayVoiceButton->GetTransform()));
    Platform::AudioSource* fromRow = playing();
    ASSERT_NE(fromRow, nullptr) << "the row's button plays the clip";
    EXPECT_NEAR(fromRow->Clip()->Length(), 1.0, 0.01);

    Panel->ChooseHistory(List[38]);
    Frame();
    Platform::Button* menuReplay = Panel->Parts().ReplayVoiceButton.Get();
    ASSERT_TRUE(menuReplay->GetGameObject().ActiveSelf()) << "the menu offers the replay";
    ClickOn(*static_cast<Platform::RectTransform*>(&menuReplay->GetTransform()));
    Platform::AudioSource* fromMenu = playing();
    ASSERT_NE(fromMenu, nullptr);
    // A replay must start a new source. Getting the row's source back would mean that the first
    // playback was still running.
    EXPECT_NE(fromMenu, fromRow) << "the voice starts again, the earlier one cut";
}

TEST_F(HistoryPanelTest, TurningTheWheelDownClosesOnlyWhenTheListAlreadyStandsAtItsBottom)
{
    Panel->ShowPanel(List);
    Run(0.6);
    // Up a little, then down to the bottom: the turn that reaches the bottom does not close.
    WheelAt(1);
    Run(0.2);
    EXPECT_LT(Scroll(), Panel->Parts().ContentRectTransform->SizeDelta().y - HistoryLayout::VIEW_HEIGHT);
    WheelAt(-1);
    Run(0.2);
    EXPECT_TRUE(Panel->IsShown()) << "this turn only brought the list to its bottom";
    WheelAt(-1);
    // IsShown turns false within the turn's own frames, while the pause is checked after the fade
    // has had time to end.
    EXPECT_FALSE(Panel->IsShown());
    Run(0.6);
    EXPECT_FALSE(State().IsPaused);
}

TEST_F(HistoryPanelTest, ReopeningDuringTheCloseFadeLeavesAnOpenPanelAndAPausedStory)
{
    Panel->ShowPanel(List);
    Run(0.6);
    Panel->HidePanel();
    // Stops partway through the fade. The full second after reopening gives a leftover fade time
    // to finish and wrongly hide the panel or release the pause.
    Run(0.2);  // the close fade runs
    Panel->ShowPanel(List);
    Run(1);
    EXPECT_TRUE(Panel->IsShown());
    EXPECT_TRUE(PanelObject()->ActiveSelf()) << "the old fade must not hide the reopened panel";
    EXPECT_TRUE(State().IsPaused);
    EXPECT_NE(Panel->BlurTexture(), nullptr) << "a fresh capture";
    EXPECT_EQ(Oskelt::CancelStack::Count() > 0, true);
    Oskelt::CancelStack::OnCancel();  // the back input closes it
    Run(1);
    EXPECT_FALSE(PanelObject()->ActiveSelf());
    EXPECT_EQ(Panel->BlurTexture(), nullptr);
    EXPECT_FALSE(State().IsPaused);
}

TEST_F(HistoryPanelTest, JumpingBackRestartsTheStoryAtTheChosenLine)
{
    // Lets the first line type out, then clicks on to the second, so the backlog has two entries
    // and there is an earlier line to go back to.
    Run(0.5);
    ClickAt();
    Run(2);
    auto& backlog = Backlog();
    ASSERT_EQ(backlog.size(), 2u);
    Panel->ShowPanel(backlog);
    Frame();
    Panel->ChooseHistory(backlog[0]);
    Panel->JumpToChosen();
    Frame();
    EXPECT_FALSE(Panel->IsShown());
    // Entry 0 came from the command at index 0, so the story stands there again. The list is
    // fetched anew after the jump, and the second line's entry must be gone.
    EXPECT_EQ(State().CommandIndex, 0);
    EXPECT_EQ(Backlog().size(), 1u) << "the line jumped to is the last entry";
}

TEST_F(HistoryPanelTest, AnEmptyBacklogOpensAnEmptyPanel)
{
    // An empty list must still open the panel normally. Row objects may exist, but none of them
    // may be active.
    Panel->ShowPanel({});
    Frame();
    EXPECT_TRUE(Panel->IsShown());
    for (Oskelt::HistoryItemController* row : Panel->Rows())
        EXPECT_FALSE(row->GetGameObject().ActiveSelf());
}

}  // namespace
