// The command vocabulary against the orders, defaults and capabilities the game's scripts rely
// on: one golden row per class. A command's JSON form walks the same field table as the script
// text format, so one string pins the field names, their text-format order, their types (a float
// prints with a point) and the constructor's defaults.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/BackGround/RemoveBackGround.h"
#include "game/VNCore/Command/Camera/AddCamera.h"
#include "game/VNCore/Command/Camera/BlackEdge.h"
#include "game/VNCore/Command/Camera/Eyelid.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Camera/RemoveCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Character/RemoveCharacter.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ClearChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/ControlFlow/Else.h"
#include "game/VNCore/Command/ControlFlow/EndIf.h"
#include "game/VNCore/Command/ControlFlow/If.h"
#include "game/VNCore/Command/ControlFlow/JumpToIndex.h"
#include "game/VNCore/Command/ControlFlow/JumpToLabel.h"
#include "game/VNCore/Command/ControlFlow/Label.h"
#include "game/VNCore/Command/ControlFlow/NextScript.h"
#include "game/VNCore/Command/ControlFlow/SetVariable.h"
#include "game/VNCore/Command/DialogBox/HideDialogBox.h"
#include "game/VNCore/Command/DialogBox/ShowDialogBox.h"
#include "game/VNCore/Command/Exercise/StartExercise.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Image/ModifyImage.h"
#include "game/VNCore/Command/Image/RemoveImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Output/ModifyOutput.h"
#include "game/VNCore/Command/Output/RemoveOutput.h"
#include "game/VNCore/Command/Output/StartSplitScreen.h"
#include "game/VNCore/Command/Phone/AddMessage.h"
#include "game/VNCore/Command/Phone/ClosePhone.h"
#include "game/VNCore/Command/Phone/OpenChat.h"
#include "game/VNCore/Command/Phone/OpenPhone.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"
#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/RemoveScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "game/VNCore/Command/ShowEpisodeCover.h"
#include "game/VNCore/Command/Sundrel/HideSundrel.h"
#include "game/VNCore/Command/Sundrel/ShowSundrel.h"
#include "game/VNCore/Command/Transform/AddTransform.h"
#include "game/VNCore/Command/Transform/ModifyTransform.h"
#include "game/VNCore/Command/Transform/RemoveTransform.h"
#include "game/VNCore/Command/Wait/Wait.h"
#include "game/VNCore/Command/Wait/WaitAsyncCommand.h"
#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "game/VNCore/VNScriptTool/CommandRegistry.h"
#include "platform/Json/Json.h"

namespace Oskelt {
namespace {

// Field runs shared by many classes.
#define IDX R"("Index":-1)"
// Holds the six fields that asynchronous commands share, with Index already last, so a row that
// ends in ASYNC must not add IDX as well. The fragment has no braces and no outer commas; each row
// supplies them.
#define ASYNC R"("IsAsync":false,"AsyncToken":null,"Duration":0.0,"CanSkip":true,"WaitInput":false,"Index":-1)"
// Differs from ASYNC only in Duration, 0.5 instead of 0.0, which is the default that AddCharacter
// and RemoveCharacter set.
#define ASYNC_HALF R"("IsAsync":false,"AsyncToken":null,"Duration":0.5,"CanSkip":true,"WaitInput":false,"Index":-1)"
// Null here means that the field is optional and unset, which is how the Modify rows differ from
// the Add rows: those use TRANSFORM and start from real numbers.
#define TRANSFORM_OPT R"("PosX":null,"PosY":null,"PosZ":null,"RotX":null,"RotY":null,"RotZ":null,"ScaleX":null,"ScaleY":null,"ScaleZ":null)"
// Position and rotation start at 0.0 but scale starts at 1.0, so a constructor that zeroed all
// nine fields would fail the comparison.
#define TRANSFORM R"("PosX":0.0,"PosY":0.0,"PosZ":0.0,"RotX":0.0,"RotY":0.0,"RotZ":0.0,"ScaleX":1.0,"ScaleY":1.0,"ScaleZ":1.0)"
#define COLOR R"("ColorR":1.0,"ColorG":1.0,"ColorB":1.0,"ColorA":1.0)"
#define COLOR_OPT R"("ColorR":null,"ColorG":null,"ColorB":null,"ColorA":null)"
// Unlike the fragments above, this is a complete object with both braces, because BlackEdge and
// Eyelid have the same fields in the same order. The raw and ordinary literals join into one
// string at compile time.
#define EFFECT R"({"VNSceneKey":null,"VNCameraKey":null,"EaseType":1,)" COLOR_OPT R"(,"PosX":null,"PosY":null,"Angle":null,"SortingLayerID":null,)" ASYNC "}"
// Ends in a dot so that it can be joined to a class name. Some rows leave it out, SetDefaultScene
// for example, because those classes are registered under the bare name; adding the prefix there
// would make the registry lookup fail.
#define NS "Oskelt.Gameplay.Command."

// Base: 'C' CommandBase, 'A' AsyncableCommandBase, 'P' PersistentCommandBase.
// Capabilities: P preload, E end, X exit, A auto-play extra wait, W wait progress, U per-frame, D disposable.
struct Row {
    // The exact key for CommandRegistry::Find, prefix included where the class has one. It also
    // labels the row in failure messages.
    std::string TypeName;
    // Compared as text, so spacing, field order and the form of each number count. It is parsed as
    // well, to get the expected field names for the registry test.
    std::string Json;
    char Base;
    // The letters must stand in the order in which CapabilitiesOf tests for them, P E X A W U D.
    // "PED" can match, while the same set written "PDE" never does.
    std::string Capabilities;
    // How many tokens IntCompleteToken hands out while one command of this class is being built.
    int Tokens;
    // A pointer, because std::type_info cannot be copied. The object it points to lives until the
    // program ends, so nobody has to own it.
    const std::type_info* Type;
    // Builds a new default command on each call and returns its JSON. The std::function hides the
    // class, which lets rows for different types share one vector.
    std::function<std::string()> DefaultJson;
};

// Takes both the type identity and the default constructor from the one parameter T, so these two
// cannot disagree within a row. The name and the JSON are typed by hand and are what the tests
// compare against them.
template <class T>
Row Make(std::string typeName, std::string json, char base, std::string capabilities, int tokens)
{
    // The values must follow the member order of Row, since this is aggregate initialization. The
    // lambda creates its T only when it is called, so filling the table constructs no command.
    return {std::move(typeName), std::move(json), base, std::move(capabilities), tokens, &typeid(T),
            [] { return Platform::ToJson(T{}); }};
}

// Returns the one table that the three tests share. A new command class needs a row here, an entry
// in FieldTypeCodes and a higher count in the first test.
const std::vector<Row>& Vocabulary()
{
    // Built on the first call and kept for the rest of the run, so references to its rows stay
    // valid. Each row gives type name, JSON, base letter, capability letters and token count.
    static const std::vector<Row> rows = {
        Make<AddScene>(NS "AddScene", R"({"VNSceneKey":null,"SceneName":null,)" IDX "}", 'C', "PD", 0),
        Make<RemoveScene>(NS "RemoveScene", R"({"SceneKey":null,)" IDX "}", 'C', "", 0),
        Make<SetDefaultScene>("SetDefaultScene", R"({"VNSceneKey":null,)" IDX "}", 'C', "P", 0),
        Make<SetSceneCamera>(NS "SetSceneCamera", R"({"VNSceneKey":null,"VNCameraKey":null,)" ASYNC "}", 'A', "E", 1),
        Make<SetSceneOutput>(NS "SetSceneOutput", R"({"VNSceneKey":null,"OutputKey":null,)" IDX "}", 'C', "", 0),
        Make<AddCamera>(NS "AddCamera", R"({"VNSceneKey":null,"VNCameraKey":null,)" IDX "}", 'C', "PD", 0),
        Make<ModifyCamera>(NS "ModifyCamera",
                           R"({"VNSceneKey":null,"VNCameraKey":null,)" TRANSFORM_OPT
                           R"(,"EaseType":1,"EffectDistance":null,"FieldOfView":null,)" ASYNC "}",
                           'A', "E", 1),
        Make<RemoveCamera>(NS "RemoveCamera", R"({"VNSceneKey":null,"VNCameraKey":null,)" IDX "}", 'C', "", 0),
        Make<BlackEdge>(NS "BlackEdge", EFFECT, 'A', "E", 1),
        Make<Eyelid>(NS "Eyelid", EFFECT, 'A', "E", 1),
        Make<AddBackGround>(NS "AddBackGround",
                            R"({"FilePath":null,"RuleMap":null,"VNSceneKey":null,"VNBackGroundKey":null,)" TRANSFORM "," COLOR
                            R"(,"BlurSize":0.0,)" IDX "}",
                            'C', "PD", 0),
        Make<ModifyBackGround>("ModifyBackGround",
                               R"({"VNSceneKey":null,"VNBackGroundKey":null,"FilePath":null,"RuleMap":null,)" TRANSFORM_OPT
                               R"(,"EaseType":1,)" COLOR_OPT R"(,"BlurSize":null,)" ASYNC "}",
                               'A', "PE", 1),
        Make<RemoveBackGround>("RemoveBackGround", R"({"VNBackGroundKey":null,"VNSceneKey":null,)" IDX "}", 'C', "", 0),
        Make<AddCharacter>(NS "AddCharacter",
                           R"({"CharacterID":null,"VNSceneKey":null,"VNCharacterKey":null,)" TRANSFORM "," COLOR
                           R"(,"Blur":0.0,"Darkness":0.0,"Alpha":1.0,"Pose":null,)" ASYNC_HALF "}",
                           'A', "PED", 1),
        Make<ModifyCharacter>("ModifyCharacter",
                              "{" TRANSFORM_OPT R"(,"EaseType":1,)" COLOR_OPT
                              R"(,"Darkness":null,"VNSceneKey":null,"VNCharacterKey":null,"Pose":null,"Blur":null,)" ASYNC "}",
                              'A', "E", 1),
        Make<RemoveCharacter>(NS "RemoveCharacter", R"({"VNSceneKey":null,"VNCharacterKey":null,)" ASYNC_HALF "}", 'A', "E", 1),
        Make<AddImage>(NS "AddImage", R"({"FilePath":null,"VNSceneKey":null,"VNImageKey":null,)" TRANSFORM "," COLOR "," IDX "}", 'C',
                       "PD", 0),
        Make<ModifyImage>(NS "ModifyImage",
                          R"({"VNSceneKey":null,"VNImageKey":null,"FilePath":null,)" TRANSFORM_OPT R"(,"EaseType":1,)" COLOR_OPT
                          "," ASYNC "}",
                          'A', "PE", 1),
        Make<RemoveImage>(NS "RemoveImage", R"({"VNSceneKey":null,"VNImageKey":null,)" IDX "}", 'C', "", 0),
        Make<AddTransform>(NS "AddTransform", "{" IDX "}", 'C', "", 0),
        Make<ModifyTransform>(NS "ModifyTransform",
                              R"({"EaseType":1,"ParentTransformKey":null,"VNTransformKey":null,)" TRANSFORM_OPT "," ASYNC "}", 'A',
                              "E", 1),
        Make<RemoveTransform>(NS "RemoveTransform", "{" IDX "}", 'C', "", 0),
        Make<AddOutput>(NS "AddOutput", R"({"OutputKey":null,"Layer":0,"Alpha":1.0,"IsSundrel":false,)" IDX "}", 'C', "PD", 0),
        Make<ModifyOutput>(NS "ModifyOutput", R"({"OutputKey":null,"Layer":null,"Alpha":null,)" ASYNC "}", 'A', "E", 1),
        Make<RemoveOutput>("RemoveOutput", R"({"OutputKey":null,)" IDX "}", 'C', "", 0),
        Make<StartSplitScreen>("StartSplitScreen", R"({"OutputLeftKey":null,"OutputRightKey":null,"CanSkip":true,)" IDX "}", 'C', "E",
                               1),
        Make<ShowSundrel>("ShowSundrel", "{" IDX "}", 'C', "", 0),
        Make<HideSundrel>("HideSundrel", "{" IDX "}", 'C', "", 0),
        Make<Say>(NS "Say",
                  R"({"WaitInput":true,"CanSkip":true,"CleanDialogBox":true,"Name":null,"Content":null,"OverrideCharacterID":null,)"
                  R"("VNSceneKey":null,"VNCharacterKey":null,"Pose":null,)" IDX "}",
                  'C', "PEXAWU", 2),
        Make<ShowDialogBox>(NS "ShowDialogBox", "{" ASYNC "}", 'A', "E", 0),
        Make<HideDialogBox>(NS "HideDialogBox", "{" ASYNC "}", 'A', "E", 0),
        Make<AddChoice>(NS "AddChoice",
                        R"({"ChoiceText":null,"Option":0,"TargetIndex":0,"TargetLabel":null,"TargetVariable":null,)"
                        R"("VariableType":0,"VariableValue":null,)" IDX "}",
                        'C', "", 0),
        Make<ShowChoice>(NS "ShowChoice", "{" IDX "}", 'P', "E", 0),
        Make<ClearChoice>("ClearChoice", "{" IDX "}", 'C', "", 0),
        Make<ShowEpisodeCover>(NS "ShowEpisodeCover",
                               R"({"BackGroundFilePath":null,"EpisodeName":null,"EpisodeNumber":null,"EpisodeDescription":null,)" IDX
                               "}",
                               'C', "PE", 1),
        Make<PlayBackGroundMusic>(NS "PlayBackGroundMusic", R"({"Path":null,"FadeOutTime":1.0,"FadeInTime":1.0,)" IDX "}", 'C', "P",
                                  0),
        Make<OpenPhone>(NS "OpenPhone", "{" IDX "}", 'C', "", 0),
        Make<OpenChat>(NS "OpenChat", R"({"ID":null,"Name":null,)" IDX "}", 'C', "", 0),
        Make<AddMessage>(NS "AddMessage",
                         R"({"IsSendMyself":false,"Name":null,"Title":null,"AvatarFileName":null,"Content":null,)" IDX "}", 'C',
                         "PE", 0),
        Make<ClosePhone>(NS "ClosePhone", "{" IDX "}", 'C', "E", 0),
        Make<StartExercise>(NS "StartExercise", R"({"ExerciseName":null,)" IDX "}", 'P', "PE", 0),
        Make<If>(NS "If", R"({"Condition":null,)" IDX "}", 'C', "", 0),
        Make<Else>(NS "Else", "{" IDX "}", 'C', "", 0),
        Make<EndIf>(NS "EndIf", "{" IDX "}", 'C', "", 0),
        Make<Label>(NS "Label", R"({"LabelName":null,)" IDX "}", 'C', "", 0),
        Make<JumpToLabel>(NS "JumpToLabel", R"({"Label":null,)" IDX "}", 'C', "", 0),
        Make<JumpToIndex>(NS "JumpToIndex", R"({"TargetIndex":0,)" IDX "}", 'C', "", 0),
        Make<SetVariable>(NS "SetVariable", R"({"VarName":null,"Type":0,"Value":null,)" IDX "}", 'C', "", 0),
        Make<NextScript>(NS "NextScript", R"({"ScriptName":null,)" IDX "}", 'C', "", 0),
        Make<Wait>(NS "Wait", R"({"Duration":1.0,"CanSkip":false,"WaitInput":false,)" IDX "}", 'C', "", 0),
        Make<WaitAsyncCommand>(NS "WaitAsyncCommand", R"({"AsyncToken":null,"CanSkip":false,"WaitInput":false,"MaxWaitTime":0.0,)" IDX "}",
                               'C', "E", 0),
    };
    return rows;
}

// Each field's type, one letter per field in text-format order: s string, i int, f float, b bool,
// I optional int, F optional float, o ChoiceOption, v VariableType. The JSON above cannot tell an
// optional int from an optional float (both default to null); this can.
#define ASYNC_T "bsfbbi"
// Nine letters, one for each field of TRANSFORM. The text macros and these type macros must change
// together, or the codes no longer line up with the fields.
#define TRANSFORM_T "fffffffff"
#define TRANSFORM_OPT_T "FFFFFFFFF"
#define COLOR_T "ffff"
// The optional counterpart of COLOR_T. Capital letters mark optional fields, as in
// TRANSFORM_OPT_T.
#define COLOR_OPT_T "FFFF"

// Keyed by the bare class name, not by Row::TypeName, so it is looked up with the ClassName that
// the registry entry carries. A class without an entry here stops the registry test.
const std::map<std::string, std::string>& FieldTypeCodes()
{
    // "sifbi" for AddOutput reads as OutputKey string, Layer int, Alpha float, IsSundrel bool and
    // Index int. In BlackEdge the run "FFFI" stands for PosX, PosY, Angle and SortingLayerID,
    // which all print as null in the JSON. Write each key once: a map keeps a single entry for a
    // repeated key and reports nothing.
    static const std::map<std::string, std::string> codes = {
        {"AddScene", "ssi"},
        {"RemoveScene", "si"},
        {"SetDefaultScene", "si"},
        {"SetSceneCamera", "ss" ASYNC_T},
        {"SetSceneOutput", "ssi"},
        {"AddCamera", "ssi"},
        {"ModifyCamera", "ss" TRANSFORM_OPT_T "iFF" ASYNC_T},
        {"RemoveCamera", "ssi"},
        {"BlackEdge", "ssi" COLOR_OPT_T "FFFI" ASYNC_T},
        {"Eyelid", "ssi" COLOR_OPT_T "FFFI" ASYNC_T},
        {"AddBackGround", "ssss" TRANSFORM_T COLOR_T "fi"},
        {"ModifyBackGround", "ssss" TRANSFORM_OPT_T "i" COLOR_OPT_T "F" ASYNC_T},
        {"RemoveBackGround", "ssi"},
        {"AddCharacter", "sss" TRANSFORM_T COLOR_T "fffs" ASYNC_T},
        {"ModifyCharacter", TRANSFORM_OPT_T "i" COLOR_OPT_T "FsssF" ASYNC_T},
        {"RemoveCharacter", "ss" ASYNC_T},
        {"AddImage", "sss" TRANSFORM_T COLOR_T "i"},
        {"ModifyImage", "sss" TRANSFORM_OPT_T "i" COLOR_OPT_T ASYNC_T},
        {"RemoveImage", "ssi"},
        {"AddTransform", "i"},
        {"ModifyTransform", "iss" TRANSFORM_OPT_T ASYNC_T},
        {"RemoveTransform", "i"},
        {"AddOutput", "sifbi"},
        {"ModifyOutput", "sIF" ASYNC_T},
        {"RemoveOutput", "si"},
        {"StartSplitScreen", "ssbi"},
        {"ShowSundrel", "i"},
        {"HideSundrel", "i"},
        {"Say", "bbbssssssi"},
        {"ShowDialogBox", ASYNC_T},
        {"HideDialogBox", ASYNC_T},
        {"AddChoice", "soissvsi"},
        {"ShowChoice", "i"},
        {"ClearChoice", "i"},
        {"ShowEpisodeCover", "ssssi"},
        {"PlayBackGroundMusic", "sffi"},
        {"OpenPhone", "i"},
        {"OpenChat", "ssi"},
        {"AddMessage", "bssssi"},
        {"ClosePhone", "i"},
        {"StartExercise", "si"},
        {"If", "si"},
        {"Else", "i"},
        {"EndIf", "i"},
        {"Label", "si"},
        {"JumpToLabel", "si"},
        {"JumpToIndex", "ii"},
        {"SetVariable", "svsi"},
        {"NextScript", "si"},
        {"Wait", "fbbi"},
        {"WaitAsyncCommand", "sbbfi"},
    };
    return codes;
}

// The type names the registry gives, in the letters above ('?' for any other).
std::string CodesOf(const std::vector<std::string>& types)
{
    // The keys are the registry's own spellings, where a trailing question mark means optional. A
    // new field type needs a letter here and in the codes above.
    static const std::map<std::string, char> letters = {
        {"string", 's'}, {"int", 'i'}, {"float", 'f'}, {"bool", 'b'}, {"int?", 'I'},
        {"float?", 'F'}, {"ChoiceOption", 'o'}, {"VariableType", 'v'}};
    std::string codes;
    // Adds exactly one letter per type, so the result is as long as the field list, and a missing
    // or extra field shows up as a difference in length.
    for (const std::string& type : types) {
        const auto found = letters.find(type);
        // No expected code contains '?', so an unknown type always fails the comparison, and at
        // its own position. For example, string, long, int gives "s?i".
        codes += found != letters.end() ? found->second : '?';
    }
    return codes;
}

// Asks the object itself which interfaces it implements: dynamic_cast on a pointer gives null when
// the interface is absent. The order of the checks fixes the order of the letters. Say passes all
// of them but the last and gives "PEXAWU"; a command with none gives an empty string.
std::string CapabilitiesOf(CommandBase& command)
{
    std::string caps;
    if (dynamic_cast<CommandBase::IPreloadable*>(&command))
        caps += 'P';
    if (dynamic_cast<CommandBase::IEndable*>(&command))
        caps += 'E';
    if (dynamic_cast<CommandBase::IExitable*>(&command))
        caps += 'X';
    if (dynamic_cast<CommandBase::IAutoplayExtraWait*>(&command))
        caps += 'A';
    if (dynamic_cast<CommandBase::IShowWaitProgress*>(&command))
        caps += 'W';
    // IUpdate and IDisposable are not nested in CommandBase like the interfaces above. The cast
    // can still find them, because dynamic_cast searches the whole object at run time.
    if (dynamic_cast<IUpdate*>(&command))
        caps += 'U';
    if (dynamic_cast<IDisposable*>(&command))
        caps += 'D';
    return caps;
}

// Reports the most specific of the three bases as one letter. The asynchronous base is tested
// first, so it would win if a class had both.
char BaseOf(CommandBase& command)
{
    if (dynamic_cast<AsyncableCommandBase*>(&command))
        return 'A';
    if (dynamic_cast<PersistentCommandBase*>(&command))
        return 'P';
    // The fallback needs no cast, since the parameter type already guarantees a CommandBase.
    return 'C';
}

// Builds each class directly through its default constructor, without the registry, so a failure
// here points at the class or its field table.
TEST(CommandVocabularyTest, EveryClassHasItsFieldsInTextFormatOrderWithTheirDefaults)
{
    // Guards against a row that is dropped or added unnoticed, since the loop below can only check
    // rows that exist.
    ASSERT_EQ(Vocabulary().size(), 51u);
    for (const Row& row : Vocabulary()) {
        SCOPED_TRACE(row.TypeName);
        // A whole-string comparison is stricter than comparing JSON values: swapped fields fail,
        // and so does a float that prints as 0 instead of 0.0.
        EXPECT_EQ(row.DefaultJson(), row.Json);
    }
}

// Checks the registry in both directions. Equal sizes rule out a registered class that has no row,
// and the lookups rule out a row whose class is not registered.
TEST(CommandVocabularyTest, TheTextFormatRegistryNamesExactlyTheseClassesWithTheSameFieldOrder)
{
    ASSERT_EQ(CommandRegistry::All().size(), Vocabulary().size());
    for (const Row& row : Vocabulary()) {
        SCOPED_TRACE(row.TypeName);
        const CommandClassInfo* info = CommandRegistry::Find(row.TypeName);
        // Fatal, because the pointer is dereferenced right after. It ends the whole test, so the
        // rows after a missing class are not checked in that run.
        ASSERT_NE(info, nullptr);
        // Catches a name that is registered for the wrong class. type_index wraps type_info in a
        // value that can be compared.
        EXPECT_EQ(info->Type, std::type_index(*row.Type));
        // Compares addresses: the lookup by type must lead to the same registry entry as the
        // lookup by name, not merely to an equal one.
        EXPECT_EQ(CommandRegistry::Find(*row.Type), info);

        std::vector<std::string_view> expectedNames;
        // Must live as long as the views in expectedNames, which refer to its keys. Taking the
        // names from the row's JSON ties the registry's order to the string that the first test
        // compares with the real output.
        const Platform::Json expected = Platform::ParseJson(row.Json);
        for (const auto& member : expected.items())
            expectedNames.push_back(member.key());
        // ParseJson keeps document order, but the views point into `expected`: compare as text.
        std::vector<std::string> expectedText(expectedNames.begin(), expectedNames.end());
        // Copied into strings so that both sides of the comparison have the same type.
        std::vector<std::string> actualText(info->FieldNames.begin(), info->FieldNames.end());
        EXPECT_EQ(actualText, expectedText);
        // The map's key type is std::string, hence the conversion. The call here and the one in
        // the next check return the same static map, which is what makes comparing the iterator
        // with end() valid.
        const auto codes = FieldTypeCodes().find(std::string(info->ClassName));
        ASSERT_NE(codes, FieldTypeCodes().end());
        EXPECT_EQ(CodesOf(info->FieldTypes), codes->second);
    }
    // The namespaced form of a bare-named class, and a different letter case, are no class names.
    EXPECT_EQ(CommandRegistry::Find(NS "ClearChoice"), nullptr);
    // The bare name does find the class, so the null result above comes from the prefix and not
    // from a missing registration.
    EXPECT_EQ(CommandRegistry::Find("ClearChoice")->ClassName, "ClearChoice");
    // The class is registered with a capital W, so this shows that the lookup respects letter
    // case.
    EXPECT_EQ(CommandRegistry::Find(NS "wait"), nullptr);
}

// Uses the registry's factory instead of the constructor, so it also shows that Create yields an
// object of the right kind.
TEST(CommandVocabularyTest, EveryClassHasItsBaseCapabilitiesAndDrawsItsTokensWhenBuilt)
{
    for (const Row& row : Vocabulary()) {
        SCOPED_TRACE(row.TypeName);
        const CommandClassInfo* info = CommandRegistry::Find(row.TypeName);
        ASSERT_NE(info, nullptr);
        // Reading the counter uses up a token too. Nothing but Create may stand between the two
        // readings, or its tokens would be charged to the command.
        const int before = IntCompleteToken::GetToken();
        std::shared_ptr<CommandBase> command = info->Create();
        const int after = IntCompleteToken::GetToken();
        // The extra 1 is the token taken by the second reading. For Say, if the first reading is
        // 10, the command draws 11 and 12 and the second reading is 13, so 13 - 10 - 1 = 2. A
        // command that draws none gives 11 - 10 - 1 = 0.
        EXPECT_EQ(after - before - 1, row.Tokens);
        EXPECT_EQ(BaseOf(*command), row.Base);
        EXPECT_EQ(CapabilitiesOf(*command), row.Capabilities);
        EXPECT_EQ(command->Index, -1);
        // A command fresh from the factory has no position in a script and is not attached to an
        // engine core.
        EXPECT_EQ(command->Core(), nullptr);
    }
}

}  // namespace
}  // namespace Oskelt
