/*
 * Stops the script on a list of options and lets it go on once one is picked. A live pick arrives
 * through the view's callback, a replayed one through End from the stored JSON, and both end in
 * DoChoice. There the picked option becomes a temporary command, which runs at once without
 * joining the script's command list.
 */
#include "game/VNCore/Command/Choice/ShowChoice.h"

#include "game/VNCore/Architecture/Model/ChoiceDataModel.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IChoiceUIManager.h"
#include "game/VNCore/Command/ControlFlow/JumpToIndex.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "game/VNCore/SharedData/History.h"
#include "platform/Json/Json.h"

namespace Oskelt {

namespace {
constexpr const char* c_ChoiceKey = "choice";
}

void ShowChoice::Execute()
{
    Get<StateModel>().CanContinue = false;
    // The view may call back after this script was replaced (a load from the menu): the weak
    // handle then fails and the stale pick is dropped.
    std::weak_ptr<CommandBase> weak = weak_from_this();
    Get<IChoiceUIManager>().ShowChoices(Get<ChoiceDataModel>().Data, [weak](const Choice& choice) {
        // The locked pointer keeps the command alive until DoChoice returns.
        if (auto self = std::static_pointer_cast<ShowChoice>(weak.lock()))
            self->DoChoice(choice);
    });
}

void ShowChoice::DoChoice(const Choice& choice)
{
    const Choice picked = choice;  // the view's list may change below
    Get<IChoiceUIManager>().Close();
    StateModel& state = Get<StateModel>();
    // Skipped while loading, so repeating a stored pick adds no second backlog entry and does not
    // save it again.
    if (!state.IsLoading) {
        auto entry = std::make_shared<History>();
        entry->Content = ">" + picked.Content.ValueOrEmpty();
        entry->ScriptName = Get<ScriptModel>().Name;
        entry->TargetIndex = state.CommandIndex;
        entry->IsChioce = true;
        Get<HistoryModel>().Add(std::move(entry));
        SaveData(c_ChoiceKey, Platform::ToJson(picked));
    }
    // This must precede the switch, because an option without an action returns from there and the
    // script still has to go on.
    state.CanContinue = true;

    std::shared_ptr<CommandBase> action;
    switch (picked.Option) {
    case ChoiceOption::SetVariable: {
        auto command = std::make_shared<SetVariable>();
        command->VarName = picked.TargetVariable;
        command->Type = picked.VariableType;
        command->Value = picked.VariableValue;
        action = command;
        break;
    }
    case ChoiceOption::JumpToLabel: {
        auto command = std::make_shared<JumpToLabel>();
        command->Label = picked.TargetLabel;
        action = command;
        break;
    }
    case ChoiceOption::JumpToIndex: {
        auto command = std::make_shared<JumpToIndex>();
        command->TargetIndex = picked.TargetIndex;
        action = command;
        break;
    }
    default:
        return;
    }
    action->SetCore(Core(), -1);
    // A jump only writes CommandIndex: TargetIndex 7 stores 6, and the player then steps to 7.
    action->Execute();
}

void ShowChoice::End()
{
    StateModel& state = Get<StateModel>();
    // With LoadTargetIndex 12, a ShowChoice at 5 goes on to repeat its stored pick, while the one
    // at 12 returns here and leaves the choice open.
    if (state.IsLoading && state.CommandIndex == state.LoadTargetIndex)
        return;
    const Platform::NullableString stored = GetData(c_ChoiceKey);
    if (stored.IsNull())
        return;
    if (std::optional<Choice> choice = Platform::FromJson<Choice>(stored.Value()))
        DoChoice(*choice);
}

}  // namespace Oskelt
