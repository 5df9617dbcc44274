#pragma once
// Plays the registered script frame by frame: executes commands one after another until one
// waits, holds timed waits and input waits, lets skip and auto-play pass input waits, runs
// commands in the background for their duration, preloads a script when it is set, and replays a
// script silently up to a saved position.
//
// The player's position is (StateModel::CommandIndex, ShouldEndIndex). Lists that change while
// walked (the background list) are walked by index, re-reading the length at every step.

#include <memory>
#include <vector>

#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/IUpdate.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AsyncableCommandBase;
class CommandBase;
class StateModel;

class ScriptPlayManager : public ManagerBase, public IUpdate, public IClearStateable {
public:
    /// Commands one frame may execute before the rest waits for the next frame (a script that
    /// jumps back without anything waiting would otherwise hang the game).
    static constexpr int c_MaxStepsPerFrame = 10000;
    /// Commands a silent replay may execute before it gives up (jumps that never reach the target).
    static constexpr int c_MaxReplaySteps = 1000000;

    /// A command running in the background and when it ends.
    struct RunningAsyncCommand {
        float EndTime = 0;
        AsyncableCommandBase* Command = nullptr;
        std::shared_ptr<CommandBase> Owner;  // keeps the command alive while it runs
    };

    /// Index of the current command: the one executed last, still to be ended and exited; -1 for none.
    int ShouldEndIndex = -1;

    /// One frame of play; does nothing while no script is registered.
    void OnUpdate() override;
    /// Runs Preload() of every preloadable command once, in list order.
    void Preload();
    /// Silent replay up to StateModel::LoadTargetIndex. A command that throws stops it with its
    /// error; IsLoading and IsWait are cleared either way.
    void PlayToTarget();
    /// Starts a background command (ended at once when its Duration is 0 or less).
    void AddAsyncCommand(AsyncableCommandBase& asyncCommand);
    /// Ends the background commands tagged `asyncToken` (all of them for null), newest first;
    /// returns how many.
    int EndAsyncCommand(const Platform::NullableString& asyncToken);
    /// How long the longest matching background command still runs (see the script player rules).
    float GetMaxWaitTime(const Platform::NullableString& asyncToken) const;
    /// Forgets the current command and the background list (neither ended nor exited).
    void ClearState() override;

    /// Index of the Else of the If at `ifIndex`, or -1.
    int FindElse(int ifIndex) const;
    /// Index of the EndIf closing the block open at `startIndex` (an If or an Else), or -1.
    int FindEndIf(int startIndex) const;

    /// The registered script's commands (empty when no script is set).
    const CommandList& GetCommandList() const;
    /// The commands running in the background, in the order they were started.
    const std::vector<RunningAsyncCommand>& RunningAsyncCommands() const { return m_RunningAsyncCommand; }

private:
    StateModel& State() const;
    CommandBase* CommandAt(int index) const;
    CommandBase* CurrentCommand() const { return CommandAt(ShouldEndIndex); }
    void UpdateAsyncCommands();
    void UpdateMainLogic();
    // One step: exit the current command, execute the next. Returns true when stepping must stop.
    bool Step(bool autoNext);
    void NextCommand(bool autoNext);
    void EndOfCommand();
    bool IsRunningInBackground(const CommandBase* command) const;
    void UpdateWaitProgressBar();
    static void EndAndExit(AsyncableCommandBase& command);

    std::vector<RunningAsyncCommand> m_RunningAsyncCommand;
};

}  // namespace Oskelt
