// The gameplay scene's views driven by real scripts: the episode cover run to its end and ended
// early, the choice list's layout and two-click pick, and a text-format script with lines, pose
// tags, a choice, music and a cover played to its end by simulated clicks.

#include <gtest/gtest.h>

#include "game/Managers/Static/CustomFontManager.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceItemController.h"
#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/UI/Scene/GameplayScene/SundrelManager.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "platform/Core/GameObject.h"
#include "platform/Text/FontAsset.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;
using Platform::LogLevel;

namespace {

// Each test writes a small story as script text, registers it with AddScript, loads the scene with
// StartWith, and then moves time and input forward through Run and ClickAt. Results are read from
// three places: the engine's state (CommandIndex, IsFinished), the backlog, and scene objects
// looked up by path. The constants and helpers below are shared by the tests, and the helpers need
// a loaded scene, since they go through FindObject or the choice manager's instance. Animations
// run on frame time, so a check on a size, an alpha or a closed panel comes after a Run long
// enough to cover the change.
const std::string c_Cover = "Oskelt.Gameplay.Command.ShowEpisodeCover:BackGround/封面/第一话,入学,第一话,新学期的第一天。,\n";

// Three options, each jumping to the label named in its fourth field. The labels do not end a
// branch: after 图书馆 the script runs on into 操场 and then 回家, so the first option speaks three
// lines, the second two and the last one. The tests' expected backlogs depend on this order.
const std::string c_Choice = "ClearChoice:\n"
                             "Oskelt.Gameplay.Command.AddChoice:去图书馆,2,0,图书馆,,0,,\n"
                             "Oskelt.Gameplay.Command.AddChoice:去操场,2,0,操场,,0,,\n"
                             "Oskelt.Gameplay.Command.AddChoice:直接回家,2,0,回家,,0,,\n"
                             "Oskelt.Gameplay.Command.ShowChoice:\n"
                             "Oskelt.Gameplay.Command.Label:图书馆,\n" +
                             SayLine("", "图书馆里很安静。") +
                             "Oskelt.Gameplay.Command.Label:操场,\n" +
                             SayLine("", "操场上有人在跑步。") +
                             "Oskelt.Gameplay.Command.Label:回家,\n" +
                             SayLine("", "还是回家吧。");

class GameplaySceneTest : public GameplayFixture {
protected:
    // Finds the cover while it is inactive too, because FindObject walks roots and children
    // without looking at their active state. The tests need that to check that the cover has gone.
    Platform::GameObject& Cover() { return *FindObject("GameplayCanvas/EpisodeCover"); }
    float CoverAlpha() { return Cover().GetComponent<Platform::CanvasGroup>()->Alpha(); }
    // The manager's list can contain null or inactive entries, so both are filtered out here. The
    // order of the manager's list is kept.
    std::vector<Oskelt::ChoiceItemController*> ShownItems()
    {
        std::vector<Oskelt::ChoiceItemController*> shown;
        for (auto* item : Oskelt::ChoiceUIManager::Instance()->Items())
            if (item != nullptr && item->GetGameObject().ActiveInHierarchy())
                shown.push_back(item);
        return shown;
    }
    // Matches the option's full text and returns null when no shown option has it, so callers
    // assert the result before using it.
    Oskelt::ChoiceItemController* ItemFor(const std::string& text)
    {
        for (auto* item : ShownItems())
            if (item->GetChoice().Content == text)
                return item;
        return nullptr;
    }
    /// The item's centre in layout units from the screen centre.
    glm::vec2 Centre(Oskelt::ChoiceItemController* item) { return item->TransformCache->AnchoredPosition() + glm::vec2(0, 40); }
};

// Adds up frame time against a hold of four seconds and a fade of one. StartWith has already run
// one frame of 1/60 s, so the three checks fall at about 3.92, 4.52 and 5.12 seconds: before the
// fade, in the middle of it, and after its end.
TEST_F(GameplaySceneTest, ACoverHoldsFourSecondsFadesInTheFifthAndTheStoryGoesOn)
{
    AddScript("T", c_Cover + SayLine("", "开学了。"));
    StartWith("T");
    EXPECT_TRUE(Cover().ActiveSelf());
    EXPECT_EQ(FindObject("GameplayCanvas/EpisodeCover/Name")->GetComponent<Platform::Text>()->GetText(), "入学");
    Run(3.9);
    EXPECT_FLOAT_EQ(CoverAlpha(), 1.0f);
    Run(0.6);
    EXPECT_LT(CoverAlpha(), 1.0f);
    EXPECT_GT(CoverAlpha(), 0.0f);
    // The cover command keeps the story on index 0 for its whole length. The Say line at index 1
    // starts once the fade is over.
    EXPECT_EQ(State().CommandIndex, 0);
    Run(0.6);
    EXPECT_EQ(State().CommandIndex, 1);
    EXPECT_FALSE(Cover().ActiveSelf());
}

TEST_F(GameplaySceneTest, AClickRemovesTheCoverAtOnce)
{
    AddScript("T", c_Cover + SayLine("", "开学了。"));
    StartWith("T");
    // One second is well inside the four-second hold, so the cover cannot have ended by itself
    // when the click comes.
    Run(1);
    ClickAt();
    // No Run stands between the click and this check: the three frames inside ClickAt must be
    // enough to hide the cover and move to the next command, with no fade left to wait for.
    EXPECT_FALSE(Cover().ActiveSelf());
    EXPECT_EQ(State().CommandIndex, 1);
}

TEST_F(GameplaySceneTest, OptionsStackFromTheBottomAndTakeTwoClicksOnTheSameOption)
{
    AddScript("T", c_Choice);
    StartWith("T");
    auto* library = ItemFor("去图书馆");
    auto* field = ItemFor("去操场");
    auto* home = ItemFor("直接回家");
    // Asserted before the pointers are used, because ItemFor gives null for an option that is not
    // shown.
    ASSERT_EQ(ShownItems().size(), 3u);
    ASSERT_TRUE(library && field && home);
    // The last option added sits at 0 and each earlier one stands 100 higher, so with three
    // options the first is at 200.
    EXPECT_EQ(library->TransformCache->AnchoredPosition(), glm::vec2(0, 200));
    EXPECT_EQ(field->TransformCache->AnchoredPosition(), glm::vec2(0, 100));
    EXPECT_EQ(home->TransformCache->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(home->TransformCache->SizeDelta(), glm::vec2(500, 64));

    // The first click on an option selects it, which widens it from 500 to 600. The 0.4 seconds
    // afterwards let the size change finish, as the comparison is exact.
    ClickAt(Centre(field));
    Run(0.4);
    EXPECT_EQ(field->TransformCache->SizeDelta(), glm::vec2(600, 64));
    // Clicking a different option moves the selection instead of confirming, so this second click
    // must leave the panel open.
    ClickAt(Centre(home));
    Run(0.4);
    EXPECT_EQ(field->TransformCache->SizeDelta(), glm::vec2(500, 64)) << "the selection moved";
    EXPECT_EQ(home->TransformCache->SizeDelta(), glm::vec2(600, 64));
    EXPECT_TRUE(FindObject("GameplayCanvas/ChoicePanel")->ActiveSelf()) << "nothing confirmed yet";

    // The second click in a row on the same option confirms it. The backlog then receives the
    // picked text with a leading ">", followed by the line under its label.
    ClickAt(Centre(home));
    Run(1);
    EXPECT_FALSE(FindObject("GameplayCanvas/ChoicePanel")->ActiveSelf());
    ASSERT_FALSE(Backlog().empty());
    EXPECT_EQ(Backlog().back()->Content, "还是回家吧。");
    EXPECT_EQ(Backlog()[Backlog().size() - 2]->Content, ">直接回家");
}

TEST_F(GameplaySceneTest, ATextScriptPlaysToItsEndByClicks)
{
    const std::string script = c_Cover +
                               "Oskelt.Gameplay.Command.PlayBackGroundMusic:日常,1,1,\n" +
                               SayLine("", "清晨，<pose=开心>阳光照进教室。") +
                               "Oskelt.Gameplay.Command.HideDialogBox:,,,,,\n"
                               "Oskelt.Gameplay.Command.ShowDialogBox:,,,,,\n" +
                               c_Choice +
                               "Oskelt.Gameplay.Command.PlayBackGroundMusic:,0.5,1,\n";
    AddScript("T", script);
    StartWith("T");
    // The limit of 40 rounds makes a story that gets stuck fail at the IsFinished check instead of
    // looping forever.
    for (int i = 0; i < 40 && !State().IsFinished; ++i) {
        // Height 300 is above the top option, whose centre is at 240 and whose height is 64, so it
        // reaches up to 272. The click can move the story on without selecting an option.
        ClickAt({0, 300});
        Run(1);
        if (FindObject("GameplayCanvas/ChoicePanel")->ActiveSelf()) {
            // The middle option is anchored at 100 and its centre is 40 higher, so both clicks
            // land at 140: one to select, one to confirm.
            ClickAt({0, 40 + 100});
            ClickAt({0, 40 + 100});
            Run(0.5);
        }
    }
    EXPECT_TRUE(State().IsFinished);
    std::vector<std::string> lines;
    for (const auto& entry : Backlog())
        lines.push_back(entry->Content.ValueOrEmpty());
    // The pose tag is missing from the recorded text, and the last entry is there because the 操场
    // branch runs on into 回家.
    EXPECT_EQ(lines, (std::vector<std::string>{"清晨，阳光照进教室。", ">去操场", "操场上有人在跑步。", "还是回家吧。"}));
    EXPECT_EQ(Log.Count(LogLevel::Error), 0);
}

TEST_F(GameplaySceneTest, TheClickMarkerBlinksAfterTheTextWhileTheStoryWaitsAndTheOverlayTakesItOver)
{
    AddScript("T", SayLine("", "第一句。") + SayLine("", "第二句。") + SayLine("", "第三句。"));
    StartWith("T");
    auto* box = FindObject("GameplayCanvas/DialogBox")->GetComponent<Oskelt::DialogBoxController>();
    auto* overlayBox = FindObject("GameplayCanvas/Sundrel/SundrelDialogBox")->GetComponent<Oskelt::DialogBoxController>();
    auto* marker = FindObject("GameplayCanvas/DialogBox/Content/ClickToContinue")->GetComponent<Platform::Image>();
    EXPECT_FALSE(marker->IsEnabled()) << "typing";
    Run(1);
    EXPECT_TRUE(marker->IsEnabled());
    // The marker is placed at the end of the typed text. For a line of four characters the bounds
    // below allow 40 to 60 units per character, so x must lie between 160 and 240.
    EXPECT_EQ(marker->GetRectTransform()->AnchoredPosition(), box->GetContentEndPos());
    EXPECT_GT(box->GetContentEndPos().x, 4 * 40.0f) << "after the four characters of the line";
    EXPECT_LT(box->GetContentEndPos().x, 4 * 60.0f);
    EXPECT_LT(box->GetContentEndPos().y, 0.0f) << "on the first line, below the text's top";
    EXPECT_GT(box->GetContentEndPos().y, -70.0f);
    // The alpha is sampled once and compared after a further 0.35 seconds, so the test depends on
    // the blink not being back at the same value by then.
    const float alpha = marker->Alpha();
    Run(0.35);
    EXPECT_NE(marker->Alpha(), alpha) << "it blinks";

    Host->SetDialogBox(true);
    // Both sides are compared as pointers to the interface, which shows that the engine now
    // resolves the dialog box to the overlay's controller.
    EXPECT_EQ(&Engine().Get<Oskelt::IDialogBoxController>(), static_cast<Oskelt::IDialogBoxController*>(overlayBox));
    EXPECT_EQ(box->ContentText->GetText(), "") << "the normal box is emptied";
    EXPECT_FALSE(marker->IsEnabled());
    ClickAt();
    // The text component has the full line as soon as the click's frames are over. The marker is
    // checked a second later, once the typing has had time to finish.
    EXPECT_EQ(overlayBox->ContentText->GetText(), "第二句。");
    Run(1);
    auto* overlayMarker =
        FindObject("GameplayCanvas/Sundrel/SundrelDialogBox/Content/ClickToContinue")->GetComponent<Platform::Image>();
    EXPECT_TRUE(overlayMarker->IsEnabled());
    EXPECT_FALSE(marker->IsEnabled());

    Host->SetDialogBox(false);
    EXPECT_EQ(overlayBox->ContentText->GetText(), "");
    ClickAt();
    EXPECT_EQ(box->ContentText->GetText(), "第三句。");
}

TEST_F(GameplaySceneTest, AnOverlayOutputShowsAtNineTenthsOfTheStorysSize)
{
    Oskelt::StageServices::Register();
    AddScript("T", "Oskelt.Gameplay.Command.AddOutput:main,,,,\n"
                   "Oskelt.Gameplay.Command.AddOutput:o,,,True,\n" +
                       SayLine("", "开学了。"));
    StartWith("T");
    Frame();
    Oskelt::OutputManager& outputs = Oskelt::StageServices::Outputs(Engine());
    const float story = outputs.GetOutput("main").TransformCache().LossyScale().x;
    // Guards the division below against a zero scale. Comparing the ratio keeps the test
    // independent of the stage's own scale: a story at 0.5 would need an overlay at 0.45.
    ASSERT_GT(story, 0.0f);
    EXPECT_NEAR(outputs.GetOutput("o").TransformCache().LossyScale().x / story, 0.9f, 1e-5f);
}

TEST_F(GameplaySceneTest, EveryBoxAndOptionFollowsAChangeOfTheUserFont)
{
    AddScript("T", c_Choice);
    StartWith("T");
    auto font = Platform::FontAsset::BuiltIn();
    Oskelt::CustomFontManager::SetFont(font);
    Oskelt::SundrelManager::Instance()->Show();  // the overlay's box wakes with the overlay and takes the font then
    for (const char* path : {"GameplayCanvas/DialogBox/Content", "GameplayCanvas/DialogBox/NamePlate/Name",
                             "GameplayCanvas/Sundrel/SundrelDialogBox/Content"})
        EXPECT_EQ(FindObject(path)->GetComponent<Platform::Text>()->Font(), font) << path;
    for (auto* item : ShownItems())
        EXPECT_EQ(item->GetGameObject().GetComponentInChildren<Platform::Text>()->Font(), font);
}

}  // namespace

TEST_F(GameplaySceneTest, EveryPictureTheScreensNameIsInThePackage)
{
    // The scene and its panels look their pictures up while they are built; the choice buttons
    // when the first choice is shown.
    AddScript("Choice", c_Choice);
    StartWith("Choice");
    ASSERT_FALSE(ShownItems().empty());
    for (const auto& entry : Log.Entries)
        EXPECT_EQ(entry.Message.find("加载 UI/"), std::string::npos) << entry.Message;

    // A path that finds no object counts as a missing picture and fails with its name, but an
    // object that is found must have an Image.
    const auto hasPicture = [](const std::string& path) {
        Platform::GameObject* object = FindObject(path);
        return object != nullptr && object->GetComponent<Platform::Image>()->GetSprite() != nullptr;
    };
    for (const char* path :
         {"GameplayCanvas/DialogBox/BackGround", "GameplayCanvas/DialogBox/NamePlate", "GameplayCanvas/DialogBox/Content/ClickToContinue",
          "GameplayCanvas/Toolbar/SkipButton/Icon", "GameplayCanvas/Toolbar/ExitButton/Icon", "GameplayCanvas/ButtonEffect",
          "GameplayCanvas/EpisodeCover/Frame"})
        EXPECT_TRUE(hasPicture(path)) << path;
    Platform::GameObject& item = ShownItems().front()->GetGameObject();
    EXPECT_NE(item.GetComponent<Platform::Image>()->GetSprite(), nullptr);
}
