// Loading a saved game (reset, fetch the script, restore the models, replay silently to the last
// command of a 1,500-command script) and one idle frame of the script player, with silent views.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNCore/SharedData/Archive.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/Runtime.h"
#include "platform/Json/Json.h"

using namespace Oskelt;

namespace {

// Shared by the entries Line adds in play and by the backlog in the archive, so both carry text of
// the same length.
const char* const c_Text = "放学后的教室里只剩下我们两个人，窗外的夕阳把黑板染成了橙色，她轻声说：“明天见。”";

// Every call is a no-op, so the timings hold the engine's own work and none of a view's. VNCore is
// given this object's address, so it has to outlive the core.
class SilentDialogBox : public IDialogBoxController {
public:
    void SetName(const Platform::NullableString&) override {}
    void SetAvatar(std::shared_ptr<Platform::Texture>, const CharacterAvatarData*) override {}
    void ClearText() override {}
    void SetText(const std::string&, float, int) override {}
    void ClearAll() override {}
    void Show() override {}
    void Hide() override {}
    void UpdateWaitProgress(const std::string&, float) override {}
    void UpdateProgressAlpha() override {}
    void SetClickToContinueImage(bool) override {}
};

class SilentChoices : public IChoiceUIManager {
public:
    // The callback is dropped, so no pick ever comes from the view. A Pick gets past its choice
    // only through the saved data its End reads.
    void ShowChoices(const std::vector<Choice>&, std::function<void(const Choice&)>) override {}
    void Close() override {}
};

// A line as the engine sees it: ends, exits, waits for input, adds a backlog entry in play.
class Line : public CommandBase,
             public CommandBase::IEndable,
             public CommandBase::IExitable,
             public CommandBase::IAutoplayExtraWait,
             public CommandBase::IShowWaitProgress,
             public IUpdate {
public:
    void Execute() override
    {
        auto& state = Get<StateModel>();
        // The 1.5 here is the wait BM_IdleFrameWaitingForAClick has to outlast; raise it above
        // 1.75 and the clock steps there no longer cover it.
        state.SetWaitState(1.5f, true, true);
        // During a load the backlog comes from the archive, so a replayed line adds no entry of
        // its own. Without this test a load to command 1499 would also create an entry for each
        // line it passes.
        if (!state.IsLoading) {
            auto entry = std::make_shared<History>();
            entry->ScriptName = "Bench";
            entry->TargetIndex = Index;
            entry->Content = c_Text;
            Get<HistoryModel>().Add(entry);
        }
    }
    void End() override {}
    void Exit() override {}
    float GetExtraWaitTargetTime() override { return 0; }
    float GetWaitProgress(std::string& waitName, bool& onlyAutoplayShow) override
    {
        waitName = "VOICE";
        onlyAutoplayShow = false;
        return 0.5f;
    }
    void OnUpdate() override {}
};

// Appends one option to the shared ChoiceDataModel and shows nothing itself. The Pick that follows
// it in the script passes the list to the view and clears it in End, so the two must stay in this
// order.
class AddOption : public CommandBase {
public:
    void Execute() override
    {
        Choice choice;
        choice.Content = "去面馆";
        choice.Option = ChoiceOption::SetVariable;
        choice.TargetVariable = "route";
        choice.VariableType = VariableType::Int;
        choice.VariableValue = "1";
        Get<ChoiceDataModel>().Data.push_back(choice);
    }
};

// A choice that replays its saved pick, as the game's does.
class Pick : public PersistentCommandBase, public CommandBase::IEndable {
public:
    void Execute() override
    {
        // Holds the player at the choice until End sets the flag again.
        Get<StateModel>().CanContinue = false;
        Get<IChoiceUIManager>().ShowChoices(Get<ChoiceDataModel>().Data, [](const Choice&) {});
    }
    void End() override
    {
        // With no saved pick End changes nothing: CanContinue stays false and the options stay in
        // the model. With one, it applies the pick's variable and empties the list, so that the
        // next AddOption starts from an empty one.
        const auto saved = GetData("choice");
        if (saved.IsNull())
            return;
        // The saved value is itself JSON text, which is why LastCommandArchive encodes the choice
        // twice.
        const auto choice = Platform::FromJson<Choice>(saved.Value());
        Get<IChoiceUIManager>().Close();
        Get<StateModel>().CanContinue = true;
        Get<VariableManager>().SetVariable(choice->TargetVariable.ValueOrEmpty(), {choice->VariableType, choice->VariableValue});
        Get<ChoiceDataModel>().Data.clear();
    }
};

// 1,500 commands: mostly lines, a variable every 25 commands, a choice every 100.
CommandList BuildScript()
{
    CommandList list;
    for (int i = 0; i < 1500; ++i) {
        // The remainders never overlap: each hundred has an option at 98, a pick at 99, variables
        // at 0, 25, 50 and 75, and 94 lines. Over 1,500 commands that gives 15 options, 15 picks,
        // 60 variables and 1,410 lines. Command 0 is a variable and command 1 the first line,
        // which the idle benchmark relies on.
        if (i % 100 == 98) {
            list.push_back(std::make_shared<AddOption>());
        } else if (i % 100 == 99) {
            list.push_back(std::make_shared<Pick>());
        } else if (i % 25 == 0) {
            auto set = std::make_shared<SetVariable>();
            set->VarName = "count";
            set->Type = VariableType::Int;
            set->Value = "7";
            list.push_back(set);
        } else {
            list.push_back(std::make_shared<Line>());
        }
    }
    return list;
}

// Member order matters: members are destroyed in reverse, so Core goes first, while the two views
// it holds by address and the runtime still exist.
struct Bench {
    Platform::Runtime Runtime;
    SilentDialogBox DialogBox;
    SilentChoices Choices;
    std::unique_ptr<VNCore> Core;

    Bench()
    {
        VNCoreServices services;
        // Each call builds all 1,500 commands anew, whatever the name, so a load that fetches its
        // script here pays for building it too.
        services.GetScript = [](const std::string& name) { return std::make_shared<ScriptModel>(name, BuildScript()); };
        Core = std::make_unique<VNCore>(services);
        // Registered under the interface type, the key by which commands look a view up, as Pick
        // does with Get<IChoiceUIManager>().
        Core->Register<IDialogBoxController>(&DialogBox);
        Core->Register<IChoiceUIManager>(&Choices);
    }

    Archive LastCommandArchive()
    {
        Archive archive;
        archive.ScriptName = "Bench";
        // The last index, which is a Pick (1499 % 100 is 99), so the target needs saved data as
        // well.
        archive.TargetIndex = 1499;
        Choice choice;
        choice.Content = "去面馆";
        choice.Option = ChoiceOption::SetVariable;
        choice.TargetVariable = "route";
        choice.VariableValue = "1";
        // The inner ToJson gives the choice as an object's text, the outer one turns that text
        // into a quoted, escaped string. The value under "choice" is thus a string, which
        // Pick::End parses again.
        const std::string data = "{\"choice\":" + Platform::ToJson(Platform::ToJson(choice)) + "}";
        // Visits 99, 199, up to 1499: the 15 indexes where BuildScript puts a Pick. Change the
        // spacing there and this loop must follow, or the replay meets choices with no saved pick.
        for (int i = 99; i < 1500; i += 100)
            archive.PersistentData["Bench"].CommandPersistentData.Set(i, data);
        // Fills the backlog up to the model's own limit, so each load carries a full one.
        for (int i = 0; i < HistoryModel::MAX_HISTORY_COUNT; ++i) {
            auto entry = std::make_shared<History>();
            entry->ScriptName = "Bench";
            entry->TargetIndex = i * 3;
            entry->Content = c_Text;
            archive.HistoryList.push_back(entry);
        }
        return archive;
    }
};

void BM_LoadArchiveAtTheLastOf1500Commands(benchmark::State& state)
{
    Bench bench;
    // Built once, outside the timed loop. Each pass loads over the state the pass before it left.
    const Archive archive = bench.LastCommandArchive();
    for (auto _ : state) {
        bench.Core->LoadFromArchive(&archive);
        benchmark::DoNotOptimize(bench.Core->Get<StateModel>().CommandIndex);
    }
    // A replay that stopped early, at a choice for instance, would look fast; this check turns
    // such a result into an error.
    if (bench.Core->Get<StateModel>().CommandIndex != 1499)
        state.SkipWithError("the load did not reach its target");
}
BENCHMARK(BM_LoadArchiveAtTheLastOf1500Commands)->Unit(benchmark::kMillisecond);

// The same load as a saved slot gives it: the file's text read with the reader of outside files
// (nulls as defaults) first.
void BM_LoadArchiveFromItsFileTextAtTheLastOf1500Commands(benchmark::State& state)
{
    Bench bench;
    const std::string text = Platform::ToJson(bench.LastCommandArchive());
    for (auto _ : state) {
        // Parsing is inside the timed loop, so the gap between this benchmark and the one above is
        // mostly the cost of reading the text.
        const std::optional<Archive> archive = Platform::FromOutsideJson<Archive>(text);
        bench.Core->LoadFromArchive(&*archive);
        benchmark::DoNotOptimize(bench.Core->Get<StateModel>().CommandIndex);
    }
    if (bench.Core->Get<StateModel>().CommandIndex != 1499)
        state.SkipWithError("the load did not reach its target");
}
BENCHMARK(BM_LoadArchiveFromItsFileTextAtTheLastOf1500Commands)->Unit(benchmark::kMillisecond);

void BM_IdleFrameWaitingForAClick(benchmark::State& state)
{
    Bench bench;
    bench.Core->SetScript(std::make_shared<ScriptModel>("Bench", BuildScript()));
    bench.Runtime.Clock().BeginFrame(1.0 / 60);
    bench.Core->OnUpdate();  // executes command 0 and stops at the first line
    // Seven steps of 0.25 s move the clock on by 1.75 s, past the 1.5 s wait that Line asks for,
    // with no update of the player in between.
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Runtime.Clock().BeginFrame(0.25);
    bench.Core->OnUpdate();  // the timed wait ends; from now on the player waits for a click
    // The clock stands still in this loop, so each pass repeats the same idle update.
    for (auto _ : state)
        bench.Core->OnUpdate();
    // Had the player moved on, the loop would have timed commands being executed instead of idle
    // frames.
    if (!bench.Core->IsIdle())
        state.SkipWithError("the player is not waiting for a click");
}
BENCHMARK(BM_IdleFrameWaitingForAClick)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
