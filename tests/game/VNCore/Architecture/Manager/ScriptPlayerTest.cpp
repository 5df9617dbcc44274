// The script player loop: waits, clicks, skip, auto-play, holds, background commands, the end of
// a script, silent replay and scripts replaced while a command runs.

#include <gtest/gtest.h>

#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

using namespace Oskelt;
using namespace TestSupport;

namespace {

// Reduces the log to the life cycle of commands, in order, and leaves out entries such as those of
// the dialog box. rfind with position 0 matches only at the start of an entry, and the space in
// each prefix keeps longer words from matching.
std::vector<std::string> Steps(const CallLog& log)
{
    std::vector<std::string> steps;
    for (const auto& entry : log.Entries)
        if (entry.rfind("exec ", 0) == 0 || entry.rfind("end ", 0) == 0 || entry.rfind("exit ", 0) == 0)
            steps.push_back(entry);
    return steps;
}

}  // namespace

// One frame steps through commands until one asks for input. Each command that does not wait is
// executed, ended and exited before the next begins, so the log shows complete triples up to the
// line.
TEST(ScriptPlayer, CommandsThatDoNotWaitRunInOneFrameUntilAnInputWait)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        return CommandList{Make<ProbeCommand>(h.Log, "a"), Make<ProbeCommand>(h.Log, "b"), Make<LineCommand>(h.Log, "line"),
                           Make<ProbeCommand>(h.Log, "c")};
    });
    h.Start("S");
    h.Frame();
    EXPECT_EQ(Steps(h.Log), (std::vector<std::string>{"exec a", "end a", "exit a", "exec b", "end b", "exit b", "exec line"}));
    // The index stays on the line that is waiting, not on the command after it.
    EXPECT_EQ(h.State().CommandIndex, 2);
    EXPECT_FALSE(h.Core->IsIdle()) << "not idle after executing";

    h.Log.Clear();
    h.Frame();
    EXPECT_TRUE(Steps(h.Log).empty()) << "no click, nothing moves";
    EXPECT_TRUE(h.Core->IsIdle()) << "waiting for a click";

    // The click releases the line, and the same frame goes on to run c and reach the end of the
    // script.
    h.ClickFrame();
    // A line that waits only for input is exited, never ended, by the player.
    EXPECT_EQ(Steps(h.Log), (std::vector<std::string>{"exit line", "exec c", "end c", "exit c"}));
    EXPECT_TRUE(h.State().IsFinished);
}

// A click may cut a timed wait short only if the wait allows skipping, and it is used up by doing
// so. The input wait behind it needs a second click in both cases.
TEST(ScriptPlayer, ClickDuringTimedWaits)
{
    struct Case {
        const char* Name;
        bool CanSkip;
        bool ExpectEndedByClick;
    };
    for (const Case& c : {Case{"skippable", true, true}, Case{"unskippable", false, false}}) {
        SCOPED_TRACE(c.Name);
        EngineHarness h;
        h.AddScript("S", [&](EngineHarness& h) {
            auto wait = Make<ProbeCommand>(h.Log, "wait");
            wait->WaitDuration = 2;
            wait->WaitCanSkip = c.CanSkip;
            wait->WaitForInput = true;  // after the timed wait, a click is still needed
            return CommandList{wait, Make<ProbeCommand>(h.Log, "next")};
        });
        h.Start("S");
        h.Frame();
        ASSERT_TRUE(h.State().IsWait);
        h.Frame(0.5);
        EXPECT_FALSE(h.Core->IsIdle()) << "a timed wait is not the player's turn";

        h.ClickFrame(0.5);
        EXPECT_EQ(h.Log.Contains("end wait"), c.ExpectEndedByClick);
        EXPECT_FALSE(h.Log.Contains("exec next")) << "the click that ended the wait must not pass the input wait";

        // The unskippable wait lasts 2 seconds. The frames so far and the next one add up to 0.5 +
        // 0.5 + 0.5 = 1.5, so it is still running; the 0.6 after that brings 2.1 and ends it.
        if (!c.ExpectEndedByClick) {
            h.State().IsSkip = true;  // skipping does not shorten a wait that may not be skipped
            h.Frame(0.5);
            EXPECT_FALSE(h.Log.Contains("end wait"));
            // Turned off before time runs out, since skip would otherwise also pass the input wait
            // that follows.
            h.State().IsSkip = false;
            h.Frame(0.6);
            EXPECT_TRUE(h.Log.Contains("end wait")) << "time ends it";
        }
        EXPECT_FALSE(h.Log.Contains("exec next"));
        h.ClickFrame();
        EXPECT_TRUE(h.Log.Contains("exec next"));
    }
}

TEST(ScriptPlayer, SkipPassesInputWaits)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        return CommandList{Make<LineCommand>(h.Log, "one"), Make<LineCommand>(h.Log, "two"), Make<LineCommand>(h.Log, "three")};
    });
    h.Start("S");
    h.State().IsSkip = true;
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.State().CommandIndex, 1) << "one line per frame: each waits for input";
    h.Frame();
    EXPECT_EQ(h.State().CommandIndex, 2);
}

TEST(ScriptPlayer, AutoplayHoldsALineUntilPastItsExtraWait)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        auto line = Make<LineCommand>(h.Log, "line");
        line->ExtraWait = 1;
        auto plain = Make<ProbeCommand>(h.Log, "plain");  // waits for input without the capability
        plain->WaitForInput = true;
        return CommandList{line, plain, Make<ProbeCommand>(h.Log, "after")};
    });
    h.Start("S");
    h.State().IsAutoplay = true;
    h.Frame();
    h.Frame(0.9);
    EXPECT_FALSE(h.Log.Contains("exec plain"));
    EXPECT_TRUE(h.Core->IsIdle());
    h.Frame(0.2);
    EXPECT_TRUE(h.Log.Contains("exec plain")) << "goes on once the time is past the line's extra wait";
    // Needs a frame of its own, because plain asks for input and so ended the previous frame's
    // steps.
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec after")) << "a command without an extra wait continues at once";
}

// A hold is released only through CanContinue in the state model. Until then the script counts as
// idle, and both click and skip are ignored.
TEST(ScriptPlayer, AHoldingCommandKeepsTheScriptIdleUntilReleased)
{
    EngineHarness h;
    ProbeCommand* held = nullptr;
    h.AddScript("S", [&](EngineHarness& h) {
        auto hold = Make<ProbeCommand>(h.Log, "hold");
        hold->HoldScript = true;
        // The list owns the command. This plain pointer only lets the test reach it later, and it
        // is set when the script is built.
        held = hold.get();
        return CommandList{hold, Make<ProbeCommand>(h.Log, "next")};
    });
    h.Start("S");
    h.State().IsSkip = true;
    h.Frame();
    h.ClickFrame();
    EXPECT_FALSE(h.Log.Contains("exec next")) << "neither click nor skip passes a hold";
    EXPECT_TRUE(h.Core->IsIdle());
    held->Model<StateModel>().CanContinue = true;
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec next"));
    EXPECT_FALSE(h.Log.Contains("end hold")) << "a held command is not ended in play";
}

// The first true is already a change, so the state starts as not idle. The repeated true raises
// nothing, which leaves two events for three calls.
TEST(ScriptPlayer, IdleEventIsRaisedOnlyOnChange)
{
    EngineHarness h;
    std::vector<bool> raised;
    h.Core->SetIdleStateAction.Subscribe([&](bool idle) { raised.push_back(idle); });
    h.Core->SetIdleState(true);
    h.Core->SetIdleState(true);
    h.Core->SetIdleState(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// Pausing stops the processing but not the clock. The move of 1 second runs past its end during
// the paused frame of 2 seconds and is ended only when an unpaused frame looks at it.
TEST(ScriptPlayer, PauseHoldsEverythingIncludingBackgroundCommands)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        auto move = Make<BackgroundCommand>(h.Log, "move");
        move->IsAsync = true;
        move->Duration = 1;
        return CommandList{move, Make<LineCommand>(h.Log, "line")};
    });
    h.Start("S");
    h.Frame();
    ASSERT_EQ(h.Player().RunningAsyncCommands().size(), 1u);
    h.State().IsPaused = true;
    h.Frame(2);
    EXPECT_FALSE(h.Log.Contains("end move")) << "paused: background commands keep their end times";
    h.State().IsPaused = false;
    h.Frame();
    EXPECT_EQ(Steps(h.Log).back(), "exit move") << "ended and exited in the first unpaused frame past its time";
    EXPECT_TRUE(h.Player().RunningAsyncCommands().empty());
}

// A background command does not hold the script: the step exits it and goes on, while the list
// keeps it until its duration is over and then ends it.
TEST(ScriptPlayer, BackgroundCommandsRunForTheirDurationAndUpdateEachFrame)
{
    EngineHarness h;
    BackgroundCommand* move = nullptr;
    h.AddScript("S", [&](EngineHarness& h) {
        auto zero = Make<BackgroundCommand>(h.Log, "zero");
        zero->IsAsync = true;  // Duration 0: ended and exited at once, never listed
        auto timed = Make<BackgroundCommand>(h.Log, "timed");
        timed->IsAsync = true;
        timed->Duration = 0.5f;
        move = timed.get();
        return CommandList{zero, timed, Make<LineCommand>(h.Log, "line")};
    });
    h.Start("S");
    h.Frame();
    // A zero-duration command is ended and exited at once by the background list and, not being
    // listed, once more by the player's own step; a listed one is only exited by the step.
    EXPECT_EQ(Steps(h.Log), (std::vector<std::string>{"exec zero", "end zero", "exit zero", "end zero", "exit zero",
                                                        "exec timed", "exit timed", "exec line"}));
    EXPECT_EQ(h.Player().RunningAsyncCommands().size(), 1u);
    // Two frames give two updates; the frame that executed the command did not count as one.
    h.Frame(0.1);
    h.Frame(0.1);
    EXPECT_EQ(move->Updates, 2);
    // 0.1 + 0.1 + 0.4 = 0.6 seconds, past the duration of 0.5.
    h.Frame(0.4);
    EXPECT_TRUE(h.Log.Contains("end timed"));
    EXPECT_TRUE(h.Player().RunningAsyncCommands().empty());
}

// A token ends only the commands that carry the same one; without a token all running ones end,
// tagged or not. They end in the reverse of the order they were started in.
TEST(ScriptPlayer, WaitAsyncCommandEndsTheCommandsWithItsToken)
{
    struct Case {
        // Null means that no token is set.
        Platform::NullableString Token;
        std::vector<std::string> Ended;
        const char* Log;
    };
    const std::vector<Case> cases = {
        {"1", {"end one"}, "以Token 1 结束了 1 个异步命令"},
        {nullptr, {"end untagged", "end two", "end one"}, "未设置Token，结束了 3 个异步命令"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Log);
        LogCapture logs;
        EngineHarness h;
        h.AddScript("S", [&](EngineHarness& h) {
            auto one = Make<BackgroundCommand>(h.Log, "one");
            one->AsyncToken = "1";
            auto two = Make<BackgroundCommand>(h.Log, "two");
            two->AsyncToken = "2";
            auto untagged = Make<BackgroundCommand>(h.Log, "untagged");
            for (auto* command : {one.get(), two.get(), untagged.get()}) {
                command->IsAsync = true;
                // Far longer than the single frame played, so an end entry can only come from the
                // wait command.
                command->Duration = 10;
            }
            auto wait = Make<WaitAsyncCommand>();
            wait->AsyncToken = c.Token;
            return CommandList{one, two, untagged, wait, Make<LineCommand>(h.Log, "line")};
        });
        h.Start("S");
        h.Frame();
        EXPECT_EQ(h.Log.WithPrefix("end "), c.Ended);
        // Ended commands must also leave the running list: 3 - 1 = 2 stay in the first case and 3
        // - 3 = 0 in the second.
        EXPECT_EQ(h.Player().RunningAsyncCommands().size(), 3 - c.Ended.size());
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Info, c.Log));
        EXPECT_TRUE(h.Log.Contains("exec line")) << "MaxWaitTime 0 holds nothing";
    }
}

// The result is the latest end time among the matching commands minus the current time. Started at
// time 3, a ends at 5 and b at 8, so the remaining waits are 5 for all and 2 for the token x.
TEST(ScriptPlayer, MaxWaitTimeOfBackgroundCommands)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        auto a = Make<BackgroundCommand>(h.Log, "a");
        a->AsyncToken = "x";
        a->Duration = 2;
        auto b = Make<BackgroundCommand>(h.Log, "b");
        b->Duration = 5;
        for (auto* command : {a.get(), b.get()})
            command->IsAsync = true;
        return CommandList{a, b, Make<LineCommand>(h.Log, "line")};
    });
    EXPECT_EQ(h.Player().GetMaxWaitTime(nullptr), 0) << "nothing running";
    // Moves the clock off zero, so that the -now expected below differs from the 0 returned when
    // nothing is running.
    h.Advance(3);
    h.Start("S");
    // Called directly instead of through Frame, so that no time step comes between starting the
    // commands and reading the clock.
    h.Core->OnUpdate();
    const float now = StateModel::NowTime();
    EXPECT_FLOAT_EQ(h.Player().GetMaxWaitTime(nullptr), 5);
    EXPECT_FLOAT_EQ(h.Player().GetMaxWaitTime("x"), 2);
    // The latest end time stays 0 when no token matches, and 0 - now is negative. Callers must
    // expect a value below zero here, unlike the 0 for an empty list.
    EXPECT_FLOAT_EQ(h.Player().GetMaxWaitTime("none"), -now) << "no match asks for no wait";
}

// Reaching the end does not clear the current command. Later frames keep updating it, but they
// neither execute, end nor exit it again, and a click makes no difference.
TEST(ScriptPlayer, AfterTheLastCommandFramesOnlySetIdleAndUpdateTheLastCommand)
{
    EngineHarness h;
    LineCommand* last = nullptr;
    h.AddScript("S", [&](EngineHarness& h) {
        auto line = Make<LineCommand>(h.Log, "last");
        // Without the input wait the script finishes within the first frame.
        line->WaitForInput = false;
        last = line.get();
        return CommandList{line};
    });
    h.Start("S");
    h.Frame();
    EXPECT_TRUE(h.State().IsFinished);
    EXPECT_EQ(h.Player().ShouldEndIndex, 0) << "the last command stays current";
    // Set to false by hand, so that the idle state checked below must come from the frames that
    // follow.
    h.Core->SetIdleState(false);
    h.Log.Clear();
    const int updates = last->Updates;
    h.ClickFrame();
    h.Frame();
    EXPECT_TRUE(h.Core->IsIdle());
    EXPECT_TRUE(Steps(h.Log).empty());
    EXPECT_EQ(last->Updates, updates + 2);
}

// Adding a script does not start it. Until Start is called the index stays at -1 and the script
// does not count as finished.
TEST(ScriptPlayer, FramesBeforeAnyScriptDoNothing)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) { return CommandList{Make<LineCommand>(h.Log, "first")}; });
    h.Frame();
    h.Frame();
    EXPECT_FALSE(h.State().IsFinished);
    EXPECT_EQ(h.State().CommandIndex, -1);
    h.Start("S");
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec first"));
}

// With no command to execute, the first step already finds the end, and there is no last command
// to keep current, hence -1.
TEST(ScriptPlayer, AnEmptyScriptFinishesAtTheFirstStep)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness&) { return CommandList{}; });
    h.Start("S");
    h.Frame();
    EXPECT_TRUE(h.State().IsFinished);
    EXPECT_EQ(h.Player().ShouldEndIndex, -1);
}

// The progress text appears only for values strictly between 0 and 1; at 0 and at 1 the alpha is
// updated instead. A line marked OnlyAutoplayShow also needs auto-play to be on.
TEST(ScriptPlayer, WaitProgressDisplayFollowsTheCurrentCommand)
{
    struct Case {
        float Progress;
        bool OnlyAutoplay;
        bool Autoplay;
        const char* Expected;
    };
    for (const Case& c : {Case{0.5f, false, false, "DialogBox.UpdateWaitProgress WAIT 0.5"},
                          Case{0.0f, false, false, "DialogBox.UpdateProgressAlpha"},
                          Case{1.0f, false, false, "DialogBox.UpdateProgressAlpha"},
                          Case{0.5f, true, false, "DialogBox.UpdateProgressAlpha"},
                          Case{0.5f, true, true, "DialogBox.UpdateWaitProgress WAIT 0.5"}}) {
        SCOPED_TRACE(c.Expected);
        EngineHarness h;
        h.AddScript("S", [&](EngineHarness& h) {
            auto line = Make<LineCommand>(h.Log, "line");
            line->Progress = c.Progress;
            line->OnlyAutoplayShow = c.OnlyAutoplay;
            // Long enough that auto-play does not leave the line during the frame that is checked.
            line->ExtraWait = 100;
            return CommandList{line};
        });
        h.Start("S");
        h.State().IsAutoplay = c.Autoplay;
        h.Frame();
        // The display update is the last thing the frame logs, so the final entry tells which
        // branch was taken.
        EXPECT_EQ(h.Log.Entries.back(), c.Expected);
    }
}

// Replay runs commands 0 to 5 in one call, without waiting for the time or the clicks that each
// would need in play. Commands before the target are also exited, but the target is not, because
// it remains the current command.
TEST(ScriptPlayer, ReplayToIndexFiveEndsEveryCommandAndStandsAtTheTarget)
{
    EngineHarness h;
    h.AddScript("S", [](EngineHarness& h) {
        CommandList list;
        for (int i = 0; i < 8; ++i) {
            auto command = Make<ProbeCommand>(h.Log, std::to_string(i));
            command->WaitForInput = true;
            command->WaitDuration = 1;
            list.push_back(command);
        }
        return list;
    });
    h.Start("S");
    h.State().LoadTargetIndex = 5;
    h.Player().PlayToTarget();
    std::vector<std::string> expected;
    for (int i = 0; i <= 5; ++i) {
        expected.push_back("exec " + std::to_string(i));
        expected.push_back("end " + std::to_string(i));
        // The target lacks this entry, which makes 6 exec, 6 end and 5 exit entries in all.
        if (i < 5)
            expected.push_back("exit " + std::to_string(i));
    }
    EXPECT_EQ(Steps(h.Log), expected);
    EXPECT_EQ(h.State().CommandIndex, 5);
    EXPECT_FALSE(h.State().IsWait) << "no timed wait is left running";
    EXPECT_TRUE(h.State().IsWaitInput) << "the target's input wait stays in force";
    EXPECT_FALSE(h.State().IsLoading);
    // A frame without a click must not move on; only the click afterwards passes the input wait
    // left by the target.
    h.Frame();
    EXPECT_FALSE(h.Log.Contains("exec 6"));
    h.ClickFrame();
    EXPECT_TRUE(h.Log.Contains("exec 6"));
}

// Loading an archive from inside OnExecute swaps the script while the step loop is still working
// on the old one. When the command returns, the loop has to notice this and stop, without ending
// the old command or taking a further step in either script.
TEST(ScriptPlayer, ACommandThatReplacesTheScriptStopsTheStepLoop)
{
    EngineHarness h;
    h.AddScript("Next", [](EngineHarness& h) { return CommandList{Make<ProbeCommand>(h.Log, "next-0")}; });
    h.AddScript("S", [](EngineHarness& h) {
        auto change = Make<ProbeCommand>(h.Log, "change");
        change->OnExecute = [&h](ProbeCommand& self) {
            // Starts from the current state and changes only the script name and the target, here
            // -1.
            Archive archive = self.Core()->GetArchive();
            archive.ScriptName = "Next";
            archive.TargetIndex = -1;
            self.Core()->LoadFromArchive(&archive);
        };
        return CommandList{change, Make<ProbeCommand>(h.Log, "never")};
    });
    h.Start("S");
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec change"));
    EXPECT_FALSE(h.Log.Contains("end change")) << "the replaced script's command is not ended";
    EXPECT_FALSE(h.Log.Contains("exec next-0")) << "the new script starts in the next frame";
    EXPECT_FALSE(h.Log.Contains("exec never"));
    EXPECT_EQ(h.Player().ShouldEndIndex, -1) << "until then there is no current command";
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec next-0"));
}

// The two commands send each other round without ever waiting, so only the step limit ends the
// frame. Half of the steps are count, which makes 10000 / 2 = 5000 executions per frame.
TEST(ScriptPlayer, AScriptThatLoopsWithoutWaitingIsCutPerFrameAndGoesOn)
{
    LogCapture logs;
    EngineHarness h;
    int executed = 0;
    h.AddScript("S", [&](EngineHarness& h) {
        auto count = Make<BareCommand>(h.Log, "count");
        count->OnExecute = [&](BareCommand&) { ++executed; };
        auto back = Make<BareCommand>(h.Log, "back");
        // The player moves to the next index after each command, so -1 leads back to command 0.
        back->OnExecute = [](BareCommand& self) { self.Model<StateModel>().CommandIndex = -1; };
        return CommandList{count, back};
    });
    h.Start("S");
    h.Frame();
    EXPECT_EQ(executed, ScriptPlayManager::c_MaxStepsPerFrame / 2);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "一帧内执行了 10000 个命令，停在命令 "));
    // The cut keeps the position: another 5000 executions bring the total to 10000.
    h.Frame();
    EXPECT_EQ(executed, ScriptPlayManager::c_MaxStepsPerFrame) << "the next frame goes on";
}

// The exception leaves Frame and reaches the caller, so work that comes after the player in that
// frame is dropped. The failed command is not tried again: if it were, the second Frame would
// throw as well.
TEST(ScriptPlayer, AFailingCommandEndsTheFrameAndPlayGoesOnNextFrame)
{
    EngineHarness h(true);
    h.AddScript("S", [](EngineHarness& h) {
        auto boom = Make<BareCommand>(h.Log, "boom");
        boom->OnExecute = [](BareCommand&) { throw std::runtime_error("broken"); };
        return CommandList{boom, Make<ProbeCommand>(h.Log, "after")};
    });
    h.Start("S");
    EXPECT_THROW(h.Frame(), std::runtime_error);
    EXPECT_FALSE(h.Log.Contains("OutputManager.OnUpdate")) << "the rest of the frame's engine work does not run";
    h.Frame();
    EXPECT_TRUE(h.Log.Contains("exec after"));
}
