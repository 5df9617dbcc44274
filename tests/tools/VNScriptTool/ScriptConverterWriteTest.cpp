// Writing command lists out: the generated code lines and the readable listing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Wait/Wait.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "tests/Support/LogCapture.h"

namespace Oskelt {
namespace {

// Checks the two text forms ScriptConverter gives a command list: C# lines that build the
// commands, and a comma-separated listing that names their fields. Each table case pairs a factory
// with both expected texts, and one loop runs it through both writers. Further tests cover
// optional integers, joining and logging, refused commands, and a script read by Deserialize and
// then listed. The expected texts are exact, so a field that is added, moved or given another
// default in the output has to be changed here too.
struct WriteCase {
    const char* Name;
    std::function<std::shared_ptr<CommandBase>()> Make;
    const char* Code;
    const char* Listing;
};

// The forms treat unset fields differently: the code leaves them out, while the listing keeps the
// name with nothing after the equals sign. Floats and booleans differ as well, so a duration of 2
// is 2f in code and 2 in the listing, and true becomes True.
const WriteCase c_Cases[] = {
    {"default Wait", [] { return std::make_shared<Wait>(); },
     "cl.Add(new Wait() {Duration = 1f, CanSkip = false, WaitInput = false, Index = -1});\n",
     "Wait,Duration=1,CanSkip=False,WaitInput=False,Index=-1\n"},
    {"Else has only its index",
     [] {
         auto command = std::make_shared<Else>();
         command->Index = 12;
         return command;
     },
     "cl.Add(new Else() {Index = 12});\n", "Else,Index=12\n"},
    {"Say with some strings unset",
     [] {
         auto say = std::make_shared<Say>();
         say->Name = "Corvel";
         say->Content = "早上好。";
         // Only the code form shows this difference. In the listing the empty key looks just like
         // the unset Pose, with nothing after the equals sign.
         say->VNCharacterKey = "";  // empty is not null: it is written
         return say;
     },
     "cl.Add(new Say() {WaitInput = true, CanSkip = true, CleanDialogBox = true, Name = \"Corvel\", Content = \"早上好。\", "
     "VNCharacterKey = \"\", Index = -1});\n",
     "Say,WaitInput=True,CanSkip=True,CleanDialogBox=True,Name=Corvel,Content=早上好。,OverrideCharacterID=,VNSceneKey=,"
     "VNCharacterKey=,Pose=,Index=-1\n"},
    {"modify command with some optional numbers",
     [] {
         auto modify = std::make_shared<ModifyBackGround>();
         modify->VNBackGroundKey = "bg";
         modify->PosX = 0.5f;
         modify->RotZ = -0.0f;  // a negated zero prints as 0
         // Zero is a set value, so ColorA appears as 0f in the code while the untouched ColorR is
         // left out.
         modify->ColorA = 0;
         modify->Duration = 2;
         return modify;
     },
     "cl.Add(new ModifyBackGround() {VNBackGroundKey = \"bg\", PosX = 0.5f, RotZ = 0f, EaseType = 1, ColorA = 0f, "
     "IsAsync = false, Duration = 2f, CanSkip = true, WaitInput = false, Index = -1});\n",
     "ModifyBackGround,VNSceneKey=,VNBackGroundKey=bg,FilePath=,RuleMap=,PosX=0.5,PosY=,PosZ=,RotX=,RotY=,RotZ=0,ScaleX=,"
     "ScaleY=,ScaleZ=,EaseType=1,ColorR=,ColorG=,ColorB=,ColorA=0,BlurSize=,IsAsync=False,AsyncToken=,Duration=2,"
     "CanSkip=True,WaitInput=False,Index=-1\n"},
    {"enumerations by member name, an optional int",
     [] {
         auto choice = std::make_shared<AddChoice>();
         choice->ChoiceText = "去";
         // Both enumerations are written as bare member names, without their type. TargetIndex is
         // not assigned here yet prints its default 0, whereas the unassigned TargetVariable and
         // VariableValue drop out of the code.
         choice->Option = ChoiceOption::JumpToLabel;
         choice->TargetLabel = "end";
         choice->VariableType = VariableType::String;
         return choice;
     },
     "cl.Add(new AddChoice() {ChoiceText = \"去\", Option = JumpToLabel, TargetIndex = 0, TargetLabel = \"end\", "
     "VariableType = String, Index = -1});\n",
     "AddChoice,ChoiceText=去,Option=JumpToLabel,TargetIndex=0,TargetLabel=end,TargetVariable=,VariableType=String,"
     "VariableValue=,Index=-1\n"},
    {"code quotes its strings, the listing escapes commas and tildes",
     [] {
         auto say = std::make_shared<Say>();
         say->Name = "A\"B";
         // Holds a backslash followed by n and then a real line break, which the code must keep
         // apart: the first becomes two backslashes and n, the second one backslash and n. The
         // listing puts a tilde before each tilde and comma, so "~," turns into "~~~,". It leaves
         // quotes, backslashes and line breaks as they are, so one command can span several lines
         // there.
         say->Content = "他说：\"走~,\"\\n\n下一行";
         say->CanSkip = false;
         return say;
     },
     "cl.Add(new Say() {WaitInput = true, CanSkip = false, CleanDialogBox = true, Name = \"A\\\"B\", "
     "Content = \"他说：\\\"走~,\\\"\\\\n\\n下一行\", Index = -1});\n",
     "Say,WaitInput=True,CanSkip=False,CleanDialogBox=True,Name=A\"B,Content=他说：\"走~~~,\"\\n\n下一行,OverrideCharacterID=,"
     "VNSceneKey=,VNCharacterKey=,Pose=,Index=-1\n"},
};

TEST(ScriptConverterWriteTest, CodeAndListingHaveTheirExactTextForms)
{
    for (const WriteCase& c : c_Cases) {
        SCOPED_TRACE(c.Name);
        // One command serves both writers, so the listing also shows that making the code did not
        // change it.
        const CommandList list{c.Make()};
        EXPECT_EQ(ScriptConverter::ToCSharpCode(list), c.Code);
        EXPECT_EQ(ScriptConverter::Serialize(list), c.Listing);
    }
}

TEST(ScriptConverterWriteTest, OptionalIntIsLeftOutWhenAbsentAndWrittenBareWhenSet)
{
    auto edge = std::make_shared<BlackEdge>();
    const std::string absent = ScriptConverter::ToCSharpCode({edge});
    EXPECT_EQ(absent.find("SortingLayerID"), std::string::npos);
    edge->SortingLayerID = 3;
    // The separators on both sides are part of the search, so 3f or a quoted 3 would not match.
    EXPECT_NE(ScriptConverter::ToCSharpCode({edge}).find(", SortingLayerID = 3, "), std::string::npos);
}

TEST(ScriptConverterWriteTest, ListsJoinOneLinePerCommandAndTheListingIsLogged)
{
    // The capture has to exist before Serialize runs, as the listing is logged during that call.
    TestSupport::LogCapture log;
    auto wait = std::make_shared<Wait>();
    wait->Index = 0;
    auto elseCommand = std::make_shared<Else>();
    elseCommand->Index = 1;
    const CommandList list{wait, elseCommand};

    EXPECT_EQ(ScriptConverter::ToCSharpCode(list),
              "cl.Add(new Wait() {Duration = 1f, CanSkip = false, WaitInput = false, Index = 0});\n"
              "cl.Add(new Else() {Index = 1});\n");
    const std::string listing = ScriptConverter::Serialize(list);
    EXPECT_EQ(listing, "Wait,Duration=1,CanSkip=False,WaitInput=False,Index=0\nElse,Index=1\n");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, listing));
    EXPECT_EQ(ScriptConverter::ToCSharpCode({}), "");
}

TEST(ScriptConverterWriteTest, ACommandOutsideTheScriptVocabularyIsAnError)
{
    // Overrides Execute just so that it can be created; the converter has no name for this type.
    // It stands after a valid Wait, so one known command does not let the rest of the list
    // through.
    struct Stray : CommandBase {
        void Execute() override {}
    };
    const CommandList list{std::make_shared<Wait>(), std::make_shared<Stray>()};
    EXPECT_THROW(ScriptConverter::ToCSharpCode(list), std::invalid_argument);
    EXPECT_THROW(ScriptConverter::Serialize(list), std::invalid_argument);
    EXPECT_THROW(ScriptConverter::Serialize({nullptr}), std::invalid_argument);
}

TEST(ScriptConverterWriteTest, ListingOfAReadScriptNamesTheValuesItWasGiven)
{
    // Values are matched to fields by position: thirteen commas put 0.5 in the fourteenth field,
    // ColorA. An empty place keeps the default, as EaseType=1 and CanSkip=True show. The type name
    // may carry its namespace, TRUE is read in any of these capitals as true, and the spaces
    // around 5 survive. The escaped comma stays inside Pose and is escaped again on the way out.
    const CommandList list = ScriptConverter::Deserialize(
        "Oskelt.Gameplay.Command.SetVariable:n,Int, 5 ,\n"
        "ModifyCharacter:,,,,,,,,,,,,,0.5,,,vadek,笑~,哭,,TRUE,tok,0.3,,,\n");
    EXPECT_EQ(ScriptConverter::Serialize(list),
              "SetVariable,VarName=n,Type=Int,Value= 5 ,Index=-1\n"
              "ModifyCharacter,PosX=,PosY=,PosZ=,RotX=,RotY=,RotZ=,ScaleX=,ScaleY=,ScaleZ=,EaseType=1,ColorR=,ColorG=,"
              "ColorB=,ColorA=0.5,Darkness=,VNSceneKey=,VNCharacterKey=vadek,Pose=笑~,哭,Blur=,IsAsync=True,"
              "AsyncToken=tok,Duration=0.3,CanSkip=True,WaitInput=False,Index=-1\n");
}

}  // namespace
}  // namespace Oskelt
