// Conditions, blocks, labels, jumps, variables, waits and the change of script, played by the
// script player with marker commands that record which commands ran.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/JumpToIndex.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "game/VNCore/Command/Wait/Wait.h"
#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

namespace Oskelt {
namespace {

using TestSupport::CallLog;
using TestSupport::EngineHarness;

// A small builder so scripts read like the text they stand for.
class Script {
public:
    // Keeps only a reference to the log, which each marker receives as well. The log must
    // therefore outlive the builder, which is why the tests declare the engine first.
    explicit Script(CallLog& log) : m_Log(log) {}

    // When the marker runs, it leaves "exec " plus its name in the log, and the tests compare
    // those entries.
    Script& Mark(const std::string& name) { return Add(std::make_shared<TestSupport::BareCommand>(m_Log, name)); }
    // Stores the condition as text. It is evaluated each time the command runs, so a loop can test
    // a variable that has changed since the last pass.
    Script& IfCondition(const std::string& condition)
    {
        auto command = std::make_shared<If>();
        command->Condition = condition;
        return Add(command);
    }
    // Adds a plain Else with no link to its If. Blocks are matched only by their position in the
    // list, and the builder does not check that they balance, so a test can leave out the EndIf on
    // purpose.
    Script& ElseBranch() { return Add(std::make_shared<Else>()); }
    Script& End() { return Add(std::make_shared<EndIf>()); }
    Script& LabelNamed(const std::string& name)
    {
        auto command = std::make_shared<Label>();
        command->LabelName = name;
        return Add(command);
    }
    // The label is stored by name and need not exist yet, which allows forward jumps as well as
    // jumps to a name that no label has.
    Script& Jump(const std::string& label)
    {
        auto command = std::make_shared<JumpToLabel>();
        command->Label = label;
        return Add(command);
    }
    // The index counts from zero over all commands in the list, labels and EndIfs included. Each
    // builder call adds exactly one command, so the index of a command is the number of calls
    // before it.
    Script& JumpTo(int index)
    {
        auto command = std::make_shared<JumpToIndex>();
        command->TargetIndex = index;
        return Add(command);
    }
    // The value is nullable so that a null can be told apart from an empty string; one of the
    // SetVariable cases stores a null.
    Script& Set(const std::string& name, VariableType type, Platform::NullableString value)
    {
        auto command = std::make_shared<SetVariable>();
        command->VarName = name;
        command->Type = type;
        command->Value = std::move(value);
        return Add(command);
    }
    // Every other builder method ends here. Returning the same object is what makes chaining work,
    // and tests use it directly for commands that have no method of their own.
    Script& Add(std::shared_ptr<CommandBase> command)
    {
        Commands.push_back(std::move(command));
        return *this;
    }

    CommandList Commands;

private:
    CallLog& m_Log;
};

// Plays `commands` to their end in one frame and returns the markers that ran, in order.
std::vector<std::string> Play(EngineHarness& engine, const CommandList& commands)
{
    // Captures the list by value, so the registered script does not depend on the caller's
    // variable. The copied list still points to the same command objects.
    engine.AddScript("T", [commands](EngineHarness&) { return commands; });
    engine.Start("T");
    engine.Frame();
    // Fails for a script that needs more than one frame, so Play suits only scripts without waits
    // or a change of script. As an EXPECT, it records the failure and still returns the markers.
    EXPECT_TRUE(engine.State().IsFinished);
    return engine.Log.WithPrefix("exec ");
}

// One script together with the markers it must leave. Build fills a Script that the test creates,
// because the markers need the log of that case's own engine.
struct BlockCase {
    const char* Name;
    std::vector<std::string> Expected;
    std::function<void(Script&)> Build;
};

TEST(ControlFlowTest, NestedBlocksRunExactlyTheBranchesTheirConditionsChoose)
{
    const BlockCase cases[] = {
        {"true takes the first branch", {"exec A", "exec C"},
         [](Script& s) { s.IfCondition("true").Mark("A").ElseBranch().Mark("B").End().Mark("C"); }},
        {"false takes the else-branch", {"exec B", "exec C"},
         [](Script& s) { s.IfCondition("1 > 2").Mark("A").ElseBranch().Mark("B").End().Mark("C"); }},
        {"false without Else goes on after EndIf", {"exec C"}, [](Script& s) { s.IfCondition("false").Mark("A").End().Mark("C"); }},
        {"inner If without Else in the first branch of an outer If with Else",
         {"exec B", "exec D"},
         [](Script& s) {
             // The outer If is true and the inner one false, so A is skipped up to the inner EndIf
             // and B runs. The outer Else, reached from the first branch, then skips C, and D
             // follows. If the inner If took the next Else it met for its own, C would run instead
             // of B.
             s.IfCondition("true").IfCondition("false").Mark("A").End().Mark("B").ElseBranch().Mark("C").End().Mark("D");
         }},
        {"inner Else is skipped over when the outer If looks for its own",
         {"exec E", "exec F", "exec G"},
         [](Script& s) {
             // The outer If is false and must pass over a complete inner block to reach its own
             // Else. A search that ignored nesting would stop at the inner Else and run B.
             s.IfCondition("false").IfCondition("true").Mark("A").ElseBranch().Mark("B").End().Mark("C");
             // Inside the else-branch the inner condition is false, so D is skipped and E runs,
             // followed by F in the outer branch and G after it.
             s.ElseBranch().IfCondition("false").Mark("D").ElseBranch().Mark("E").End().Mark("F").End().Mark("G");
         }},
        {"a finished first branch skips an else-branch that holds a whole block",
         {"exec A", "exec C", "exec F"},
         [](Script& s) {
             // Both conditions are true, so A and C run before the outer Else is reached.
             s.IfCondition("true").Mark("A").IfCondition("true").Mark("C").End().ElseBranch();
             // This whole branch is skipped, so its If is never evaluated: although its condition
             // is true, D must not appear, and neither may E.
             s.IfCondition("true").Mark("D").ElseBranch().Mark("E").End().End().Mark("F");
         }},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new engine for each case keeps the log and the variables of one script out of the
        // next.
        EngineHarness engine;
        Script script(engine.Log);
        c.Build(script);
        EXPECT_EQ(Play(engine, script.Commands), c.Expected);
    }
}

TEST(ControlFlowTest, ABlockWithoutEndIfLogsTheErrorAndRunsOn)
{
    {
        EngineHarness engine;
        TestSupport::LogCapture log;
        Script script(engine.Log);
        script.IfCondition("false").Mark("A");
        // With neither Else nor EndIf there is nowhere to skip to, so the player goes on with the
        // next command. A therefore runs although the condition is false.
        EXPECT_EQ(Play(engine, script.Commands), std::vector<std::string>{"exec A"});
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "找不到匹配的EndIf命令！"));
    }
    {
        EngineHarness engine;
        TestSupport::LogCapture log;
        Script script(engine.Log);
        script.IfCondition("true").Mark("A").ElseBranch().Mark("B");
        // The Else reached after A finds no EndIf to skip to, so B runs as well and both branches
        // leave their markers.
        EXPECT_EQ(Play(engine, script.Commands), (std::vector<std::string>{"exec A", "exec B"}));
        // One error for the whole script, although the If and the Else both belong to the unclosed
        // block.
        EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1);
    }
}

TEST(ControlFlowTest, AConditionThatCannotBeEvaluatedIsLoggedWithItsIndexAndTakesTheFalseBranch)
{
    {
        // An episode started on its own, without the variable an earlier one sets.
        EngineHarness engine;
        TestSupport::LogCapture log;
        Script script(engine.Log);
        // The If is the second command, so its index is 1, the number that the error message must
        // contain. The variable is never set, and the script continues in the else-branch with C.
        script.Mark("A").IfCondition("withvadek").Mark("B").ElseBranch().Mark("C").End().Mark("D");
        // The whole script still runs in the one frame: the failure does not stop the player.
        EXPECT_EQ(Play(engine, script.Commands), (std::vector<std::string>{"exec A", "exec C", "exec D"}));
        ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "命令 1"));
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "未定义的变量: withvadek"));
    }
    {
        EngineHarness engine;
        TestSupport::LogCapture log;
        Script script(engine.Log);
        script.IfCondition("undefinedName == 1").Mark("B").End().Mark("D");
        // Without an Else, the failed condition skips to the command after EndIf, just as a false
        // one does.
        EXPECT_EQ(Play(engine, script.Commands), std::vector<std::string>{"exec D"});
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "undefinedName == 1"));
    }
}

// The expression is the number 1 inside ten thousand pairs of parentheses. It must be refused with
// an error, and the refusal must stay within the command that asked for the value.
TEST(ControlFlowTest, AnExpressionNestedTooDeepFailsLikeAnyOtherAndTheScriptGoesOn)
{
    const std::string tooDeep = std::string(10'000, '(') + "1" + std::string(10'000, ')');
    EngineHarness engine;
    TestSupport::LogCapture log;
    VariableManager& variables = engine.Core->Get<VariableManager>();
    Script script(engine.Log);
    script.IfCondition(tooDeep).Mark("A").ElseBranch().Mark("B").End();
    script.Set("i", VariableType::Int, tooDeep).Set("s", VariableType::String, tooDeep).Mark("C");
    // The If logs its failure and takes the branch of a false condition; the Int cannot be stored
    // and is logged; the String stores its text as it stands.
    EXPECT_EQ(Play(engine, script.Commands), (std::vector<std::string>{"exec B", "exec C"}));
    // One error comes from the If and one from the Int. The String adds none, because its text is
    // not evaluated.
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "表达式嵌套过深"));
    // The failed assignment must not leave an empty or default variable behind; the name stays
    // unknown.
    EXPECT_FALSE(variables.Variables.Find("i"));
    EXPECT_EQ(variables.Variables.At("s"), (VariableData{VariableType::String, tooDeep}));
}

TEST(ControlFlowTest, JumpToLabelGoesToTheFirstLabelOfItsName)
{
    {
        EngineHarness engine;
        Script script(engine.Log);
        // The first jump passes "skipped" and lands on the earlier of the two labels named L. The
        // second jump then passes the later L and its marker, so "second" never runs. The label
        // "end" is the last command, so the script finishes there.
        script.Jump("L").Mark("skipped").LabelNamed("L").Mark("first").Jump("end").LabelNamed("L").Mark("second").LabelNamed("end");
        EXPECT_EQ(Play(engine, script.Commands), std::vector<std::string>{"exec first"});
    }
    {
        EngineHarness engine;
        Script script(engine.Log);
        // A jump to an unknown label does nothing, and the next command runs.
        script.Jump("nowhere").Mark("A");
        EXPECT_EQ(Play(engine, script.Commands), std::vector<std::string>{"exec A"});
    }
    {
        // A loop: a label, a counter and a conditional jump back.
        EngineHarness engine;
        Script script(engine.Log);
        script.Set("n", VariableType::Int, "0").LabelNamed("loop").Mark("tick").Set("n", VariableType::Int, "n + 1");
        // n is 1 after the first tick and 2 after the second, so the jump is taken twice. After
        // the third tick n is 3, 3 < 3 is false and "done" runs. Each jump leaves the block
        // without passing its EndIf, which must not disturb the next pass.
        script.IfCondition("n < 3").Jump("loop").End().Mark("done");
        EXPECT_EQ(Play(engine, script.Commands), (std::vector<std::string>{"exec tick", "exec tick", "exec tick", "exec done"}));
        // The fallback of -1 differs from the expected 3, so a missing variable could not pass for
        // a correct one.
        EXPECT_EQ(engine.Core->Get<VariableManager>().GetVariable<int>("n", -1), 3);
    }
}

TEST(ControlFlowTest, JumpToIndexZeroRunsCommandZeroAgain)
{
    EngineHarness engine;
    Script script(engine.Log);
    // The indices run from 0 for "zero" to 6 for "never". On the first pass "again" is False, so
    // JumpTo(99) is skipped, the variable becomes true and JumpTo(0) goes back. On the second pass
    // the If is true, and the jump to 99, far past the last index, ends the script. "never" is not
    // reached.
    script.Mark("zero").IfCondition("again").JumpTo(99).End().Set("again", VariableType::Bool, "true").JumpTo(0).Mark("never");
    engine.AddScript("T", [&](EngineHarness&) { return script.Commands; });
    engine.Start("T");
    // Must come before the frame that runs the script, so that the first If finds a defined
    // variable with a false value.
    engine.Core->Get<VariableManager>().SetVariable("again", {VariableType::Bool, "False"});
    engine.Frame();
    EXPECT_TRUE(engine.State().IsFinished);
    EXPECT_EQ(engine.Log.WithPrefix("exec "), (std::vector<std::string>{"exec zero", "exec zero"}));
}

// Pairs what the script asks for with the record that must be stored. The stored text can differ
// from the given text, because numbers and bools are rewritten in one standard form.
struct SetCase {
    VariableType Type;
    Platform::NullableString Value;
    VariableType StoredType;
    Platform::NullableString StoredText;
};

TEST(ControlFlowTest, SetVariableStoresTextThatReadsBackAsItsType)
{
    // "n * 2 + 0.6" is 6.6 with n at 3 and is stored as 7, so an Int is rounded and not cut off.
    // "n / 2" gives 1.5, so dividing an Int variable keeps the fraction. Blanks around an Int or a
    // Bool are dropped, while a String keeps them.
    const SetCase cases[] = {
        {VariableType::Int, "5", VariableType::Int, "5"},
        {VariableType::Int, " -7 ", VariableType::Int, "-7"},
        {VariableType::Int, "n", VariableType::Int, "3"},
        {VariableType::Int, "(n)", VariableType::Int, "3"},
        {VariableType::Int, "n * 2 + 0.6", VariableType::Int, "7"},
        {VariableType::Float, "1.50", VariableType::Float, "1.5"},
        {VariableType::Float, "f", VariableType::Float, "0.25"},
        {VariableType::Float, "n / 2", VariableType::Float, "1.5"},
        {VariableType::Bool, "TRUE", VariableType::Bool, "True"},
        {VariableType::Bool, " false", VariableType::Bool, "False"},
        {VariableType::Bool, "n == 3", VariableType::Bool, "True"},
        {VariableType::String, "  with blanks  ", VariableType::String, "  with blanks  "},
        {VariableType::String, nullptr, VariableType::String, nullptr},
        // Replaces the record, type included.
        {VariableType::Int, "12", VariableType::Int, "12"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.Value.ValueOr("(null)"));
        EngineHarness engine;
        VariableManager& variables = engine.Core->Get<VariableManager>();
        variables.SetVariable("n", {VariableType::Int, "3"});
        variables.SetVariable("f", {VariableType::Float, "0.25"});
        // The target already exists as a String, so each case also checks that the new type
        // replaces the old one.
        variables.SetVariable("v", {VariableType::String, "old"});
        Script script(engine.Log);
        script.Set("v", c.Type, c.Value);
        // The returned markers are not needed here, but Play still checks that the script
        // finished.
        Play(engine, script.Commands);
        const VariableData& stored = variables.Variables.At("v");
        EXPECT_EQ(stored.Type, c.StoredType);
        EXPECT_EQ(stored.Value, c.StoredText);
    }
}

TEST(ControlFlowTest, AValueThatCannotBecomeItsTypeIsLoggedAndLeavesTheVariable)
{
    // String is left out because it accepts any text, so an assignment to it cannot fail in this
    // way.
    for (const VariableType type : {VariableType::Int, VariableType::Float, VariableType::Bool}) {
        EngineHarness engine;
        TestSupport::LogCapture log;
        VariableManager& variables = engine.Core->Get<VariableManager>();
        variables.SetVariable("v", {VariableType::String, "old"});
        Script script(engine.Log);
        script.Set("v", type, "not a value");
        Play(engine, script.Commands);
        // Compares the whole record: after a failure both the old text and the old type must
        // remain, not a mixture of old and new.
        EXPECT_EQ(variables.Variables.At("v"), (VariableData{VariableType::String, "old"}));
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "not a value"));
    }
}

TEST(ControlFlowTest, WaitHoldsTheScriptForItsDurationAndIgnoresClicksByDefault)
{
    EngineHarness engine;
    Script script(engine.Log);
    // The Wait keeps its constructor defaults, a duration of 1.0 and no skipping, and the times
    // below depend on them.
    script.Mark("before").Add(std::make_shared<Wait>()).Mark("after");
    engine.AddScript("T", [&](EngineHarness&) { return script.Commands; });
    engine.Start("T");
    engine.Frame();
    EXPECT_FALSE(engine.Log.Contains("exec after"));
    // Half a second is less than the duration, so only the click could end the wait here, and it
    // must not.
    engine.ClickFrame(0.5);
    EXPECT_FALSE(engine.Log.Contains("exec after"));
    // The two steps add up to 1.1 seconds, which is past the duration of 1.0.
    engine.Frame(0.6);
    EXPECT_TRUE(engine.Log.Contains("exec after"));
}

TEST(ControlFlowTest, WaitAsyncCommandEndsTheBackgroundCommandsOfItsToken)
{
    EngineHarness engine;
    TestSupport::LogCapture log;
    // Builds a background command that can end only because something ends it: with IsAsync set
    // the script does not wait for it, and five seconds is far longer than the test plays.
    auto tagged = [&](const std::string& name, Platform::NullableString token) {
        auto command = std::make_shared<TestSupport::BackgroundCommand>(engine.Log, name);
        command->IsAsync = true;
        command->Duration = 5;
        command->AsyncToken = std::move(token);
        return command;
    };
    auto waitOne = std::make_shared<WaitAsyncCommand>();
    waitOne->AsyncToken = "1";
    // The three background commands come before the wait, so all of them are running when it looks
    // for its token. Only "a" carries the token 1; "b" has another and "c" has none.
    CommandList commands = {tagged("a", "1"), tagged("b", "2"), tagged("c", nullptr), waitOne};
    engine.AddScript("T", [&](EngineHarness&) { return commands; });
    engine.Start("T");
    engine.Frame();
    EXPECT_TRUE(engine.Log.Contains("end a"));
    EXPECT_FALSE(engine.Log.Contains("end b"));
    EXPECT_FALSE(engine.Log.Contains("end c"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "以Token 1 结束了 1 个异步命令"));

    // Without a token it ends all that still run.
    auto waitAll = std::make_shared<WaitAsyncCommand>();
    // This command is not part of a script, so the test attaches it to the core by hand, with -1
    // as its index, and then calls End itself.
    waitAll->SetCore(engine.Core.get(), -1);
    waitAll->End();
    EXPECT_TRUE(engine.Log.Contains("end b"));
    EXPECT_TRUE(engine.Log.Contains("end c"));
    // The count is 2 because "a" has already ended and is no longer among the running commands.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "未设置Token，结束了 2 个异步命令"));
}

TEST(ControlFlowTest, NextScriptCarriesVariablesChatsAndScoreAndStartsTheNextScriptAtItsFirstCommand)
{
    EngineHarness engine;
    // The builder is local to the factory. Its command list is returned and outlives it, which
    // works because the markers refer to the engine's log and not to the builder.
    engine.AddScript("E01", [](EngineHarness& e) {
        Script s(e.Log);
        s.Set("withvadek", VariableType::Bool, "true").Mark("E01 end");
        auto next = std::make_shared<NextScript>();
        next->ScriptName = "E02";
        // The marker after NextScript must stay out of the log, since the change of script ends
        // the current one.
        s.Add(next).Mark("never");
        return s.Commands;
    });
    engine.AddScript("E02", [](EngineHarness& e) {
        Script s(e.Log);
        // The variable was set to true in E01, so the comparison with false fails and the
        // else-branch, route B, runs.
        s.Mark("E02 start").IfCondition("withvadek==false").Mark("route A").ElseBranch().Mark("route B").End();
        return s.Commands;
    });
    engine.Start("E01");
    // The score and the chat are filled in before the frame that plays E01, so that they exist
    // when the script changes.
    engine.Core->Get<KnowledgeScoreModel>().Score = 30;
    engine.Core->Get<ChatDataModel>().GetChatData("group")->Name = "群聊";
    engine.Frame();
    // The change of script takes effect on the next frame: after this one, E02 has not run any
    // command.
    EXPECT_EQ(engine.Log.WithPrefix("exec "), std::vector<std::string>{"exec E01 end"});

    engine.Frame();
    EXPECT_EQ(engine.Log.WithPrefix("exec "), (std::vector<std::string>{"exec E01 end", "exec E02 start", "exec route B"}));
    EXPECT_EQ(engine.Core->Get<KnowledgeScoreModel>().Score, 30);
    // Fatal, because the next check dereferences the result of the same lookup.
    ASSERT_NE(engine.Core->Get<ChatDataModel>().Data.Find("group"), nullptr);
    EXPECT_EQ((*engine.Core->Get<ChatDataModel>().Data.Find("group"))->Name, "群聊");
    // Needed besides the route check: an undefined variable would also lead to route B, because a
    // condition that cannot be evaluated takes the false branch. The fallback is false, so only a
    // variable that was carried over can give true.
    EXPECT_EQ(engine.Core->Get<VariableManager>().GetVariable<bool>("withvadek", false), true);
}

}  // namespace
}  // namespace Oskelt
