// The choice commands: the pending list, the pick's backlog entry, saved data and action, and the
// silent replay of a stored pick when a saved game is loaded.

#include <gtest/gtest.h>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ClearChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/SharedData/Archive.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

namespace Oskelt {
namespace {

using TestSupport::EngineHarness;

// The target goes into both the label and the variable field, so one helper serves jumps as well
// as variable options. The option type decides what a pick does with it.
std::shared_ptr<AddChoice> Option(const std::string& text, ChoiceOption option, const std::string& target = {})
{
    auto command = std::make_shared<AddChoice>();
    command->ChoiceText = text;
    command->Option = option;
    command->TargetLabel = target;
    command->TargetVariable = target;
    command->VariableType = VariableType::Bool;
    command->VariableValue = "true";
    return command;
}

// A jump finds its place by this name, so it must be spelled exactly like the target of the option
// that leads here.
std::shared_ptr<Label> Mark(const std::string& name)
{
    auto label = std::make_shared<Label>();
    label->LabelName = name;
    return label;
}

class ChoiceCommandsTest : public testing::Test {
protected:
    // Each test gets a new fixture and so a fresh engine. In script C the options stand at 1 and
    // 2, the choice at 3, the library label and probe at 4 and 5, the home label and probe at 6
    // and 7.
    ChoiceCommandsTest()
    {
        Engine.AddScript("C", [](EngineHarness& engine) {
            return CommandList{std::make_shared<ClearChoice>(),
                               Option("去图书馆", ChoiceOption::JumpToLabel, "图书馆"),
                               Option("回家", ChoiceOption::JumpToLabel, "回家"),
                               std::make_shared<ShowChoice>(),
                               Mark("图书馆"),
                               TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "library"),
                               Mark("回家"),
                               TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "home")};
        });
    }
    EngineHarness Engine;
};

TEST_F(ChoiceCommandsTest, APickIsRecordedSavedAndJumpsToItsLabel)
{
    Engine.Start("C");
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("ChoiceUI.ShowChoices 2"));
    EXPECT_FALSE(Engine.State().CanContinue);
    Engine.ClickFrame();
    EXPECT_EQ(Engine.State().CommandIndex, 3) << "clicks do not pass a choice";

    // The second option jumps to the label at 6, so the probe at 7 runs and the one at 5 is passed
    // over.
    Engine.ChoiceUI.Pick(1);
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("exec home"));
    EXPECT_FALSE(Engine.Log.Contains("exec library"));
    const auto& backlog = Engine.Core->Get<HistoryModel>().HistoryList;
    ASSERT_EQ(backlog.size(), 1u);
    EXPECT_EQ(backlog[0]->Content, ">回家");
    EXPECT_TRUE(backlog[0]->IsChioce);
    // The entry points at the command that shows the choice, not at the option picked, so that
    // going back to it can show the whole list again.
    EXPECT_EQ(backlog[0]->TargetIndex, 3);
    EXPECT_EQ(Engine.Core->Get<ChoiceDataModel>().Data.size(), 2u) << "a pick leaves the list";
}

// The two archives differ in whether a pick is stored for the choice at index 3. With one, the
// load applies it and goes on; without one, it stops there and asks.
TEST_F(ChoiceCommandsTest, LoadingReplaysAStoredPickSilentlyOrShowsTheChoiceAgainAtItsOwnIndex)
{
    Engine.Start("C");
    Engine.Frame();
    const Archive atTheChoice = Engine.Core->GetArchive();
    Engine.ChoiceUI.Pick(1);
    Engine.Frame();
    const Archive afterThePick = Engine.Core->GetArchive();

    // The list was already shown while playing, so the log is cleared before each load to leave
    // only what that load does.
    Engine.Log.Clear();
    Engine.Core->LoadFromArchive(&afterThePick);
    Engine.Frame();
    EXPECT_EQ(Engine.Core->Get<HistoryModel>().HistoryList.size(), 1u) << "no second entry from the replay";
    EXPECT_FALSE(Engine.Log.Contains("exec library"));
    EXPECT_TRUE(Engine.State().CanContinue);

    Engine.Log.Clear();
    // Loaded over a game in which the pick has been made. The earlier archive must win: a pick
    // left over in the engine would answer the choice without the player.
    Engine.Core->LoadFromArchive(&atTheChoice);
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("ChoiceUI.ShowChoices 2"));
    EXPECT_FALSE(Engine.State().CanContinue) << "the player picks again";
}

TEST_F(ChoiceCommandsTest, APickArrivingAfterTheScriptWasReplacedIsDropped)
{
    Engine.Start("C");
    Engine.Frame();
    // Keeps the callback of the open list, as a late click would use it after the script has
    // changed.
    auto stalePick = Engine.ChoiceUI.Callback;
    Engine.AddScript("Other", [](EngineHarness& engine) {
        return CommandList{TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "other")};
    });
    Engine.Start("Other");
    Engine.Frame();
    Engine.Frame();  // the replaced script is released once no engine call runs
    // The first option would jump to the library label, which is why the check below looks for
    // that probe. The frame after the call gives a wrongly accepted pick the chance to run.
    stalePick(Engine.ChoiceUI.Shown.at(0));
    Engine.Frame();
    EXPECT_TRUE(Engine.Core->Get<HistoryModel>().HistoryList.empty());
    EXPECT_FALSE(Engine.Log.Contains("exec library"));
}

// No jump is involved: after the pick, the script goes on with the command that follows the
// choice.
TEST_F(ChoiceCommandsTest, ASetVariableOptionSetsItAndTheStoryGoesOnAfterTheChoice)
{
    Engine.AddScript("V", [](EngineHarness& engine) {
        return CommandList{Option("答应", ChoiceOption::SetVariable, "withvadek"), Option("算了", ChoiceOption::None),
                           std::make_shared<ShowChoice>(), TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "after")};
    });
    Engine.Start("V");
    Engine.Frame();
    Engine.ChoiceUI.Pick(0);
    Engine.Frame();
    EXPECT_TRUE(Engine.Log.Contains("exec after"));
    // The fallback is false, so true can only come from the pick.
    EXPECT_TRUE(Engine.Core->Get<VariableManager>().GetVariable<bool>("withvadek", false));
}

}  // namespace
}  // namespace Oskelt
