/*
 * Plays a script by keeping one command current: Step exits the current command, then executes the
 * next and makes it current. End runs right after a step that need not stop, or once a timed wait
 * is over. A frame serves the background commands first, then waits and stepping, then the current
 * command's own update and the progress bar. Any command may replace the script while it runs, so
 * the stepping code notes ScriptGeneration beforehand and backs out when it has changed, leaving
 * the new script's position alone.
 */
#include "game/VNCore/Architecture/Manager/ScriptPlayManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <typeinfo>

#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/VNCore.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

namespace {

// Keeps a command alive while one of its operations runs (it may replace the script it is in).
std::shared_ptr<CommandBase> Hold(CommandBase* command)
{
    // The result is also null for a command that no shared_ptr owns.
    return command != nullptr ? command->weak_from_this().lock() : nullptr;
}

}  // namespace

StateModel& ScriptPlayManager::State() const
{
    return Get<StateModel>();
}

// The reference points into the registered script, so fetch it again after running anything that
// may replace that script.
const CommandList& ScriptPlayManager::GetCommandList() const
{
    static const CommandList empty;
    const ScriptModel* script = m_Core != nullptr ? m_Core->TryGet<ScriptModel>() : nullptr;
    return script != nullptr ? script->CommandList : empty;
}

// Any index outside the list gives null, including the -1 that stands for no current command, so
// callers need only test the pointer.
CommandBase* ScriptPlayManager::CommandAt(int index) const
{
    const CommandList& list = GetCommandList();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void ScriptPlayManager::OnUpdate()
{
    // Before the first script there is nothing to play; stepping now would finish the game.
    if (m_Core->TryGet<ScriptModel>() == nullptr)
        return;
    StateModel& state = State();
    if (state.IsPaused)
        return;
    // This comes before the finished test, so background commands still run out their time after
    // the last command.
    UpdateAsyncCommands();
    if (state.IsFinished)
        m_Core->SetIdleState(true);
    else
        UpdateMainLogic();
    // The current command is read again: the main logic may have moved on.
    if (CommandBase* current = CurrentCommand()) {
        if (auto* update = dynamic_cast<IUpdate*>(current)) {
            auto hold = Hold(current);
            update->OnUpdate();
        }
    }
    UpdateWaitProgressBar();
}

// The checks run in a fixed order: timed wait, CanContinue, input wait. A command that set both
// waits needs two clicks in normal play: the first ends the timed wait and is consumed, and the
// input wait then finds no click.
void ScriptPlayManager::UpdateMainLogic()
{
    StateModel& state = State();
    if (state.IsWait) {
        const bool ended = StateModel::NowTime() >= state.WaitTargetTime;
        const bool clicked = state.CanClickToSkip && state.IsClick;
        if (!ended && !clicked)
            return;
        state.IsWait = false;
        const auto generation = m_Core->ScriptGeneration();
        EndOfCommand();
        // The same click must not also pass an input wait.
        if (clicked)
            state.IsClick = false;
        // The click is already cleared at this point, so a script that End has just put in place
        // does not receive it.
        if (m_Core->ScriptGeneration() != generation)
            return;
    }
    if (!state.CanContinue) {
        m_Core->SetIdleState(true);
        return;
    }
    if (state.IsWaitInput) {
        if (state.IsSkip) {
            // skipping passes input waits
        } else if (state.IsAutoplay) {
            CommandBase* command = CommandAt(state.CommandIndex);
            if (auto* extra = dynamic_cast<CommandBase::IAutoplayExtraWait*>(command)) {
                // The time must be strictly past the target: with a target of 12.5, auto-play
                // still waits at 12.5. A command without this interface is passed at once.
                if (!(StateModel::NowTime() > extra->GetExtraWaitTargetTime())) {
                    m_Core->SetIdleState(true);
                    return;
                }
            }
        } else if (!state.IsClick) {
            m_Core->SetIdleState(true);
            return;
        }
    }
    NextCommand(true);
}

// Execution always advances by one from CommandIndex, so a command that sets it to 4 makes 5 the
// next to run, and setting it to -1 restarts at 0.
bool ScriptPlayManager::Step(bool autoNext)
{
    StateModel& state = State();
    const auto generation = m_Core->ScriptGeneration();
    if (CommandBase* current = CurrentCommand()) {
        if (auto* exitable = dynamic_cast<CommandBase::IExitable*>(current)) {
            auto hold = Hold(current);
            exitable->Exit();
            // Stop before the index is touched, as it now belongs to the new script.
            if (m_Core->ScriptGeneration() != generation)
                return true;
        }
    }
    // Both waits are cleared before Execute, so a flag found set afterwards comes from the command
    // just executed.
    state.IsWait = false;
    state.IsWaitInput = false;
    state.CommandIndex += 1;
    const CommandList& list = GetCommandList();
    if (state.CommandIndex < 0 || static_cast<std::size_t>(state.CommandIndex) >= list.size()) {
        // With 3 commands, moving from 2 to 3 finishes the script. A negative index is not an end:
        // that step executes nothing and the next one moves closer to 0.
        if (state.CommandIndex >= 0) {
            state.IsFinished = true;
            return true;
        }
    }
    // Recorded before Execute, which may move CommandIndex by a jump; End and Exit go by this
    // index and so still reach the command that jumped.
    ShouldEndIndex = state.CommandIndex;
    if (ShouldEndIndex >= 0) {
        // A copy of the owner: the command may replace the script (and its list) while it runs.
        std::shared_ptr<CommandBase> command = list[static_cast<std::size_t>(ShouldEndIndex)];
        command->Execute();
    }
    m_Core->SetIdleState(false);
    // Without `autoNext` the answer is always true, which gives the replay exactly one command per
    // call.
    return m_Core->ScriptGeneration() != generation || !autoNext || !state.CanContinue || state.IsWait ||
           state.IsWaitInput;
}

void ScriptPlayManager::NextCommand(bool autoNext)
{
    const auto generation = m_Core->ScriptGeneration();
    for (int steps = 1;; ++steps) {
        if (Step(autoNext))
            return;
        EndOfCommand();
        if (m_Core->ScriptGeneration() != generation)
            return;
        // Tested after EndOfCommand, so the last command is already ended and the next frame only
        // has to exit it and go on.
        if (steps >= c_MaxStepsPerFrame) {
            // A script that jumps back without anything waiting would hang the game in this frame.
            Platform::Log::Error("一帧内执行了 " + Platform::FormatInt(steps) + " 个命令，停在命令 " +
                                 Platform::FormatInt(State().CommandIndex) + "，下一帧继续");
            return;
        }
    }
}

void ScriptPlayManager::EndOfCommand()
{
    CommandBase* current = CurrentCommand();
    auto* endable = dynamic_cast<CommandBase::IEndable*>(current);
    // A background command gets its End when its time is up or its token is ended; calling it here
    // too would end it twice.
    if (endable == nullptr || IsRunningInBackground(current))
        return;
    auto hold = Hold(current);
    endable->End();
}

bool ScriptPlayManager::IsRunningInBackground(const CommandBase* command) const
{
    return std::any_of(m_RunningAsyncCommand.begin(), m_RunningAsyncCommand.end(),
                       [command](const RunningAsyncCommand& entry) {
                           return static_cast<const CommandBase*>(entry.Command) == command;
                       });
}

void ScriptPlayManager::Preload()
{
    // Indexed walk: a preload may not change the list, but it must not crash if it does.
    for (std::size_t i = 0; i < GetCommandList().size(); ++i) {
        std::shared_ptr<CommandBase> command = GetCommandList()[i];
        if (auto* preloadable = dynamic_cast<CommandBase::IPreloadable*>(command.get()))
            preloadable->Preload();
    }
}

void ScriptPlayManager::PlayToTarget()
{
    StateModel& state = State();
    const auto generation = m_Core->ScriptGeneration();
    // A replayed command that throws stops the load with its error; play goes on from there, so
    // neither the replay flag nor a wait that command set may outlive the call.
    struct EndReplay {
        StateModel& State;
        ~EndReplay()
        {
            // The replay has already ended the command, and a leftover IsWait would make the next
            // frames end it again. IsWaitInput is kept, so a target command that asks for a click
            // still waits for it.
            State.IsWait = false;
            State.IsLoading = false;
        }
    } endReplay{state};
    state.IsLoading = true;
    // The target itself is replayed: from -1 with target 2, commands 0, 1 and 2 are executed and
    // ended, and 2 stays current. A target at or below the present index runs nothing.
    for (int steps = 0; state.CommandIndex < state.LoadTargetIndex; ++steps) {
        if (steps >= c_MaxReplaySteps) {
            // Jumps that never reach the target would hang the load.
            Platform::Log::Error("回放在 " + Platform::FormatInt(steps) + " 个命令后仍未到达目标 " +
                                 Platform::FormatInt(state.LoadTargetIndex) + "，停在命令 " +
                                 Platform::FormatInt(state.CommandIndex));
            break;
        }
        NextCommand(false);
        // Past the end (a target beyond the last command): the last command was ended already.
        if (state.IsFinished || m_Core->ScriptGeneration() != generation)
            break;
        // Waits do not hold up a replay: the command is ended at once even when it has just set
        // one.
        EndOfCommand();
        if (m_Core->ScriptGeneration() != generation)
            break;
    }
}

void ScriptPlayManager::EndAndExit(AsyncableCommandBase& command)
{
    command.End();
    if (auto* exitable = dynamic_cast<CommandBase::IExitable*>(&command))
        exitable->Exit();
}

void ScriptPlayManager::AddAsyncCommand(AsyncableCommandBase& asyncCommand)
{
    // Such a command never enters the list, so token lookups and GetMaxWaitTime do not see it.
    if (asyncCommand.Duration <= 0) {
        auto hold = Hold(&asyncCommand);
        EndAndExit(asyncCommand);
        return;
    }
    m_RunningAsyncCommand.push_back(
        {StateModel::NowTime() + asyncCommand.Duration, &asyncCommand, Hold(&asyncCommand)});
}

namespace {

// Removes the entry of `command` at or near `index`; false when something else removed it.
bool RemoveEntry(std::vector<ScriptPlayManager::RunningAsyncCommand>& list, std::size_t index,
                 const AsyncableCommandBase* command)
{
    // The index is only a hint: the End that ran just before may have added or removed entries, so
    // the command's address decides.
    if (index < list.size() && list[index].Command == command) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    auto found = std::find_if(list.begin(), list.end(),
                              [command](const ScriptPlayManager::RunningAsyncCommand& e) { return e.Command == command; });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

}  // namespace

void ScriptPlayManager::UpdateAsyncCommands()
{
    std::size_t i = 0;
    while (i < m_RunningAsyncCommand.size()) {
        RunningAsyncCommand entry = m_RunningAsyncCommand[i];  // the copy keeps the command alive
        if (entry.EndTime <= StateModel::NowTime()) {
            // The entry stays listed while End runs and is removed only afterwards, so
            // IsRunningInBackground still reports the command during its own End.
            EndAndExit(*entry.Command);
            RemoveEntry(m_RunningAsyncCommand, i, entry.Command);
            continue;  // the entry that moved into this place
        }
        if (auto* update = dynamic_cast<IUpdate*>(entry.Command))
            update->OnUpdate();
        ++i;
    }
}

int ScriptPlayManager::EndAsyncCommand(const Platform::NullableString& asyncToken)
{
    int count = 0;
    for (std::size_t i = m_RunningAsyncCommand.size(); i-- > 0;) {
        if (i >= m_RunningAsyncCommand.size()) {  // an End removed entries behind us
            // The loop's decrement then lands on the last remaining entry: if the list shrinks to
            // 2 while `i` is 3, `i` becomes 2 and entry 1 is visited next.
            i = m_RunningAsyncCommand.size();
            continue;
        }
        RunningAsyncCommand entry = m_RunningAsyncCommand[i];
        if (!asyncToken.IsNull() && !(entry.Command->AsyncToken == asyncToken))
            continue;
        EndAndExit(*entry.Command);
        RemoveEntry(m_RunningAsyncCommand, i, entry.Command);
        ++count;
    }
    return count;
}

float ScriptPlayManager::GetMaxWaitTime(const Platform::NullableString& asyncToken) const
{
    if (m_RunningAsyncCommand.empty())
        return 0;
    const float now = StateModel::NowTime();
    bool matched = false;
    // Starting below every number keeps overdue commands honest: one that should have ended 0.5
    // ago yields -0.5, not 0. At time 10, end times 12 and 15 yield 5.
    float longest = -std::numeric_limits<float>::infinity();
    for (const RunningAsyncCommand& entry : m_RunningAsyncCommand) {
        if (!asyncToken.IsNull() && !(entry.Command->AsyncToken == asyncToken))
            continue;
        matched = true;
        longest = std::max(longest, entry.EndTime - now);
    }
    // No command with that token: a negative time, which asks for no wait.
    return matched ? longest : 0 - now;
}

namespace {

// Block commands are recognised by their exact class.
template <class T>
bool IsExactly(const CommandBase* command)
{
    return command != nullptr && typeid(*command) == typeid(T);
}

}  // namespace

int ScriptPlayManager::FindEndIf(int startIndex) const
{
    const CommandList& list = GetCommandList();
    // The block open at `startIndex` counts as depth 1. For If 0, If 1, EndIf 2, EndIf 3, a search
    // from 0 rises to 2 at index 1, falls back at 2 and returns 3.
    int depth = 1;
    for (std::size_t i = static_cast<std::size_t>(std::max(startIndex + 1, 0)); i < list.size(); ++i) {
        const CommandBase* command = list[i].get();
        if (IsExactly<If>(command)) {
            ++depth;
        } else if (IsExactly<EndIf>(command)) {
            if (depth == 1)
                return static_cast<int>(i);
            --depth;
        }
    }
    return -1;
}

int ScriptPlayManager::FindElse(int ifIndex) const
{
    const CommandList& list = GetCommandList();
    int depth = 1;
    for (std::size_t i = static_cast<std::size_t>(std::max(ifIndex + 1, 0)); i < list.size(); ++i) {
        const CommandBase* command = list[i].get();
        if (IsExactly<If>(command)) {
            ++depth;
        } else if (IsExactly<EndIf>(command)) {
            // The block closes here without an Else of its own. Else commands of nested blocks are
            // passed over because their depth is above 1.
            if (depth == 1)
                return -1;
            --depth;
        } else if (IsExactly<Else>(command) && depth == 1) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ScriptPlayManager::ClearState()
{
    ShouldEndIndex = -1;
    // A walk over this list further up the call stack survives the clearing, since it holds a copy
    // of its entry and compares its index with the current size.
    m_RunningAsyncCommand.clear();
}

void ScriptPlayManager::UpdateWaitProgressBar()
{
    CommandBase* current = CurrentCommand();
    auto* progress = dynamic_cast<CommandBase::IShowWaitProgress*>(current);
    if (progress == nullptr)
        return;
    auto hold = Hold(current);
    std::string waitName;
    bool onlyAutoplayShow = false;
    const float p = progress->GetWaitProgress(waitName, onlyAutoplayShow);
    auto* dialogBox = m_Core->TryGet<IDialogBoxController>();
    if (dialogBox == nullptr)
        return;
    // Exactly 0 and exactly 1 count as nothing to show. A progress of 0.4 is also not shown when
    // it is meant for auto-play only and auto-play is off.
    if (p == 0 || p == 1 || (onlyAutoplayShow && !State().IsAutoplay))
        dialogBox->UpdateProgressAlpha();
    else
        dialogBox->UpdateWaitProgress(waitName, p);
}

}  // namespace Oskelt
