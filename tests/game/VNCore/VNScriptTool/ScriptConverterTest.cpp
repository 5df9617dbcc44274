// The script text format: reading lines into commands, and a text script played to its end.

#include "game/VNCore/VNScriptTool/ScriptConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Wait/Wait.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"

namespace Oskelt {
namespace {

// Fetches a parsed command as its concrete class so that its fields can be compared. A command of
// another class, or a null pointer, throws and fails the running test instead of being
// dereferenced. The reference points at the object the list owns, so the CommandList must outlive
// it.
template <class T>
T& As(const std::shared_ptr<CommandBase>& command)
{
    auto* typed = dynamic_cast<T*>(command.get());
    if (typed == nullptr)
        throw std::runtime_error("command of another class");
    return *typed;
}

// Parses under the script name "S", which is why the expected messages start with "脚本 S". Only
// ScriptFormatError is turned into text; another exception type escapes and fails the test. A
// parse that succeeds returns a marker that matches none of the expected messages.
std::string ErrorOf(const std::string& text)
{
    try {
        ScriptConverter::Deserialize(text, "S");
    } catch (const ScriptFormatError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ScriptConverterTest, ReadsOneCommandPerLineWithItsValuesInFieldOrder)
{
    // The class name ends at the first colon, so the later ones in "8:00" stay in the text. Values
    // are separated by commas and a trailing comma adds an empty last value: "2,true,false," gives
    // Wait four values, the last being its Index.
    const CommandList commands = ScriptConverter::Deserialize(
        "Oskelt.Gameplay.Command.Wait:2,true,false,\n"
        "Oskelt.Gameplay.Command.Else:\n"
        "# a comment without a colon is ignored\n"
        "\n"
        "Oskelt.Gameplay.Command.Say:,,false,旁白,他说~,\"时间: 8:00\"~~好,,,,,7\n"
        "Oskelt.Gameplay.Command.AddChoice:去,setvariable,0,,withvadek,BOOL,true,\n"
        "Oskelt.Gameplay.Command.SetVariable:n,1, 5 ,\n"
        "ModifyBackGround:s,bg,,, 1.5 ,,,,,,,,,2,,,,0,,TRUE,tok,0.5,,,\n");
    ASSERT_EQ(commands.size(), 6u);

    const Wait& wait = As<Wait>(commands[0]);
    EXPECT_EQ(wait.Duration, 2.0f);
    EXPECT_TRUE(wait.CanSkip);
    EXPECT_FALSE(wait.WaitInput);
    // The empty fourth value leaves Index at its default of -1.
    EXPECT_EQ(wait.Index, -1);

    As<Else>(commands[1]);

    const Say& say = As<Say>(commands[2]);
    EXPECT_TRUE(say.WaitInput);  // empty: the default
    EXPECT_TRUE(say.CanSkip);
    EXPECT_FALSE(say.CleanDialogBox);
    EXPECT_EQ(say.Name, "旁白");
    // "~," gives a comma inside the value and "~~" a single tilde, so neither splits the text. The
    // colons and quotation marks need no escape.
    EXPECT_EQ(say.Content, "他说,\"时间: 8:00\"~好");
    EXPECT_TRUE(say.OverrideCharacterID.IsNull());
    EXPECT_EQ(say.Index, 7);

    const AddChoice& choice = As<AddChoice>(commands[3]);
    EXPECT_EQ(choice.ChoiceText, "去");
    // Enumeration names match without regard to case: "setvariable" here and "BOOL" below.
    EXPECT_EQ(choice.Option, ChoiceOption::SetVariable);
    EXPECT_EQ(choice.TargetIndex, 0);
    // An empty string field becomes null, not an empty string; OverrideCharacterID above and
    // FilePath below follow the same rule.
    EXPECT_TRUE(choice.TargetLabel.IsNull());
    EXPECT_EQ(choice.VariableType, VariableType::Bool);
    // The field is a string, so "true" stays as written and is not turned into a bool here.
    EXPECT_EQ(choice.VariableValue, "true");

    const SetVariable& set = As<SetVariable>(commands[4]);
    EXPECT_EQ(set.Type, VariableType::Float);  // an enumeration by its number
    EXPECT_EQ(set.Value, " 5 ");                // strings keep their blanks

    const ModifyBackGround& modify = As<ModifyBackGround>(commands[5]);
    EXPECT_EQ(modify.VNSceneKey, "s");
    EXPECT_TRUE(modify.FilePath.IsNull());
    // Blanks around a number are accepted, unlike those in a string field, which are kept as part
    // of the value.
    EXPECT_EQ(modify.PosX, 1.5f);
    EXPECT_FALSE(modify.PosY.has_value());  // empty optional: absent, the property stays unchanged
    EXPECT_EQ(modify.EaseType, 2);
    // A written 0 must stay distinct from an empty value: ColorA is set to zero, while BlurSize
    // below remains absent.
    EXPECT_EQ(modify.ColorA, 0.0f);
    EXPECT_FALSE(modify.BlurSize.has_value());
    EXPECT_TRUE(modify.IsAsync);
    EXPECT_EQ(modify.AsyncToken, "tok");
    EXPECT_EQ(modify.Duration, 0.5f);
}

// Runs the same three commands through each line end. The doubled end after the second command
// makes a blank line, which must yield no command, hence three commands and not four.
TEST(ScriptConverterTest, LineEndsOfEveryKindGiveTheSameCommands)
{
    const std::string lines[] = {"Oskelt.Gameplay.Command.If:a==1,", "Oskelt.Gameplay.Command.EndIf:",
                                 "Oskelt.Gameplay.Command.Label:x,"};
    for (const char* end : {"\n", "\r\n", "\r"}) {
        // PrintToString shows the control characters as escapes, so a failure tells which line end
        // was in use.
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        const std::string text = lines[0] + end + lines[1] + end + end + lines[2] + end;
        const CommandList commands = ScriptConverter::Deserialize(text);
        ASSERT_EQ(commands.size(), 3u);
        EXPECT_EQ(As<If>(commands[0]).Condition, "a==1");
        // The value after the last comma is the empty Index. A "\r" left over from "\r\n" would
        // end up in it.
        EXPECT_EQ(As<If>(commands[0]).Index, -1);
    }
    // A byte-order mark before the first line is not part of its class name.
    EXPECT_EQ(ScriptConverter::Deserialize("\xEF\xBB\xBFOskelt.Gameplay.Command.EndIf:").size(), 1u);
}

// Without its trailing comma the line has three values for the four fields of Wait. None of them
// is applied, not even the leading ones: Duration stays at 1 although the text says 2. The log
// gets the field count, then the value count, then the warning.
TEST(ScriptConverterTest, AWrongNumberOfValuesKeepsTheDefaultsAndWarns)
{
    TestSupport::LogCapture log;
    const CommandList commands = ScriptConverter::Deserialize("Oskelt.Gameplay.Command.Wait:2,true,false");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(As<Wait>(commands[0]).Duration, 1.0f);
    // Asserted, not expected, because the lines below index the entries.
    ASSERT_EQ(log.Entries.size(), 3u);
    EXPECT_EQ(log.Entries[0].Message, "4");
    EXPECT_EQ(log.Entries[1].Message, "3");
    EXPECT_EQ(log.Entries[2].Level, Platform::LogLevel::Warning);
    EXPECT_EQ(log.Entries[2].Message, "好像有问题");
}

TEST(ScriptConverterTest, FailuresNameTheScriptTheLineTheClassAndTheField)
{
    EXPECT_EQ(ErrorOf("Oskelt.Gameplay.Command.EndIf:\nOskelt.Gameplay.Command.Nope:1\n"), "脚本 S 第 2 行: 未知的命令类型 Oskelt.Gameplay.Command.Nope");
    // ClearChoice is a command class that episodes use, yet the text format does not know its
    // name.
    EXPECT_EQ(ErrorOf("Oskelt.Gameplay.Command.ClearChoice:"), "脚本 S 第 1 行: 未知的命令类型 Oskelt.Gameplay.Command.ClearChoice");
    EXPECT_EQ(ErrorOf("\r\n\r\nOskelt.Gameplay.Command.Wait:abc,,,"),
              "脚本 S 第 3 行 Oskelt.Gameplay.Command.Wait 的字段 Duration: \"abc\" 不是有效的 float");
    EXPECT_EQ(ErrorOf("Oskelt.Gameplay.Command.Wait:1,yes,,"),
              "脚本 S 第 1 行 Oskelt.Gameplay.Command.Wait 的字段 CanSkip: \"yes\" 不是有效的 bool");
    EXPECT_EQ(ErrorOf("Oskelt.Gameplay.Command.JumpToIndex:1.5,"),
              "脚本 S 第 1 行 Oskelt.Gameplay.Command.JumpToIndex 的字段 TargetIndex: \"1.5\" 不是有效的 int");
    EXPECT_EQ(ErrorOf("Oskelt.Gameplay.Command.SetVariable:n,Double,1,"),
              "脚本 S 第 1 行 Oskelt.Gameplay.Command.SetVariable 的字段 Type: \"Double\" 不是有效的 VariableType");
    // The type in the message carries a question mark because PosX is optional. An empty value
    // would be fine there, but "x" is neither empty nor a number.
    EXPECT_EQ(ErrorOf("ModifyBackGround:,,,,x,,,,,,,,,,,,,,,,,,,,"),
              "脚本 S 第 1 行 ModifyBackGround 的字段 PosX: \"x\" 不是有效的 float?");
    // A lone tilde at the end breaks the splitting of the values, before there is a field to name,
    // so the message goes from the class straight to the reason. Only that beginning is compared.
    const std::string tilde = ErrorOf("Oskelt.Gameplay.Command.Label:x,~");
    EXPECT_EQ(tilde.rfind("脚本 S 第 1 行 Oskelt.Gameplay.Command.Label: ", 0), 0u) << tilde;
    // An unknown name fails before any command of the script is made.
    EXPECT_THROW(ScriptConverter::Deserialize("Oskelt.Gameplay.Command.Wait:x\nWho:"), ScriptFormatError);
}

// A text script that counts with a label and a jump, branches on a variable set along the way
// and waits once for a click.
constexpr const char* c_PlayedScript =
    "Oskelt.Gameplay.Command.SetVariable:count,Int,0,\r\n"
    "Oskelt.Gameplay.Command.Label:loop,\r\n"
    "Oskelt.Gameplay.Command.SetVariable:count,Int,count + 1,\r\n"
    "Oskelt.Gameplay.Command.If:count < 3,\r\n"
    "Oskelt.Gameplay.Command.JumpToLabel:loop,\r\n"
    "Oskelt.Gameplay.Command.EndIf:\r\n"
    "Oskelt.Gameplay.Command.SetVariable:withvadek,Bool,TRUE,\r\n"
    "Oskelt.Gameplay.Command.Wait:0,,true,\r\n"
    "Oskelt.Gameplay.Command.If:withvadek==false,\r\n"
    "Oskelt.Gameplay.Command.SetVariable:route,String,A~,一,\r\n"
    "Oskelt.Gameplay.Command.Else:\r\n"
    "Oskelt.Gameplay.Command.SetVariable:route,String,B~,二,\r\n"
    "Oskelt.Gameplay.Command.EndIf:\r\n"
    "Oskelt.Gameplay.Command.JumpToIndex:16,\r\n"
    "Oskelt.Gameplay.Command.SetVariable:route,String,skipped,\r\n"
    "Oskelt.Gameplay.Command.SetVariable:route,String,skipped,\r\n"
    "Oskelt.Gameplay.Command.SetVariable:done,Bool,true,\r\n";

// The first frame runs up to the Wait at index 7. The loop raises count to 1 and 2, jumping back
// each time, and goes on at 3 because "count < 3" fails. The click then releases the wait, the
// false condition leads to the Else branch, and JumpToIndex 16, counted from 0, passes over the
// two "skipped" assignments to reach the last command.
TEST(ScriptConverterTest, ATextScriptPlaysWithVariablesBranchesLabelsAndJumps)
{
    TestSupport::EngineHarness engine;
    engine.AddScript("Text", [](TestSupport::EngineHarness&) { return ScriptConverter::Deserialize(c_PlayedScript, "Text"); });
    engine.Start("Text");
    const VariableManager& variables = engine.Core->Get<VariableManager>();

    engine.Frame();
    // The fallbacks passed to GetVariable differ from the expected values, so a variable that was
    // never set fails the check.
    EXPECT_EQ(variables.GetVariable<int>("count", -1), 3);
    EXPECT_TRUE(variables.GetVariable<bool>("withvadek", false));
    EXPECT_FALSE(variables.Variables.ContainsKey("route"));  // held by the click wait
    EXPECT_FALSE(engine.State().IsFinished);

    engine.ClickFrame();
    EXPECT_TRUE(engine.State().IsFinished);
    // The Else branch ran, its "~," was unescaped, and neither of the "skipped" assignments
    // replaced the value.
    EXPECT_EQ(variables.GetVariable<std::string>("route", ""), "B,二");
    EXPECT_TRUE(variables.GetVariable<bool>("done", false));
    // The script writes "TRUE"; a Bool variable is stored in the normalised spelling "True".
    EXPECT_EQ(variables.Variables.At("withvadek").Value, "True");
}

// The last line has no line end and must still become a command.
TEST(ScriptConverterTest, DeserializeScriptNamesTheScript)
{
    const std::shared_ptr<ScriptModel> script =
        ScriptConverter::DeserializeScript("Demo", "Oskelt.Gameplay.Command.Label:a,\nOskelt.Gameplay.Command.EndIf:");
    EXPECT_EQ(script->Name, "Demo");
    EXPECT_EQ(script->CommandList.size(), 2u);
}

}  // namespace
}  // namespace Oskelt
