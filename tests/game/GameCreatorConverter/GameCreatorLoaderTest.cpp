// The authoring-tool importer on small exports written in the tool's format (tests/data/GameCreator).

#include "game/GameCreatorConverter/GameCreatorLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Camera/ModifyCamera.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Character/ModifyCharacter.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneCamera.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Json/Json.h"
#include "tests/Support/LogCapture.h"
#include "tests/tools/ToolTestSupport.h"

namespace Oskelt {
namespace {

const std::filesystem::path c_Export = std::filesystem::path(OSKELT_TEST_DATA_DIR) / "GameCreator";

// Casts a command to the type the test expects at that position. A wrong type throws with both
// type names in the message, so a shifted list fails with a readable reason instead of a null
// dereference. The reference points into the command itself, so the list that owns it has to live
// at least until the end of the expression that reads it.
template <class T>
const T& As(const std::shared_ptr<CommandBase>& command)
{
    const auto* typed = dynamic_cast<const T*>(command.get());
    if (typed == nullptr)
        throw std::runtime_error(std::string("expected a ") + typeid(T).name() + ", found " + typeid(*command).name());
    return *typed;
}

// A loader holding the fixture export, with `changeScript` applied to the script's JSON tree.
void LoadFixture(GameCreatorLoader& loader, const std::function<void(Platform::Json&)>& changeScript = {})
{
    // The three definitions and the script are handed over as raw JSON text, which the loader
    // parses itself; only the key table is filled in as ready objects.
    loader.GCCommand3001 = TestSupport::ReadText(c_Export / "GCCommand3001.json");
    loader.GCCommand3002 = TestSupport::ReadText(c_Export / "GCCommand3002.json");
    loader.GCCommand3003 = TestSupport::ReadText(c_Export / "GCCommand3003.json");
    loader.KeyDatas = Platform::FromJson<std::vector<ConvertKeyData>>(TestSupport::ReadText(c_Export / "KeyDatas.json")).value();
    Platform::Json script = Platform::ParseJson(TestSupport::ReadText(c_Export / "GCScript.json"));
    // An empty function leaves the fixture as it is. The change works on the parsed tree and not
    // on the text, so a test can address one entry or attribute by index and ID.
    if (changeScript)
        changeScript(script);
    loader.GCScriptAsset = Platform::DumpJson(script);
}

// Runs set-up and conversion as separate steps, so that a test can inspect the command objects.
// The error and code text tests go through ImportToCode instead, which yields the finished source
// text.
CommandList Convert(GameCreatorLoader& loader)
{
    loader.SetUp();
    return loader.ConvertToCommandList(Platform::FromJson<GCScript>(loader.GCScriptAsset).value());
}

// Entries of the fixture script, by position.
constexpr int c_CentredCharacter = 0;
constexpr int c_Camera = 1;
// The tests below edit this entry by attribute ID: "7" holds the picture name and "9" the time.
constexpr int c_BackGroundInFolder = 2;
constexpr int c_ThirdDefinition = 7;

// The opening has a fixed order: five commands set up scene, output and camera, then one add
// command follows for each key except "bg". The fixture has four keys, so 5 + 3 = 8 commands come
// before the first converted entry, and other tests count from that index.
TEST(GameCreatorLoaderTest, OpeningSetsUpTheSceneAndAddsEveryKeyButBgTransparent)
{
    GameCreatorLoader loader;
    LoadFixture(loader);
    const CommandList list = Convert(loader);
    // Stops the test here if the list is too short, since the checks below index up to 7.
    ASSERT_GE(list.size(), 8u);

    EXPECT_EQ(As<SetDefaultScene>(list[0]).VNSceneKey, "main");
    EXPECT_EQ(As<AddScene>(list[1]).SceneName, "Standard");
    EXPECT_EQ(As<AddScene>(list[1]).VNSceneKey, "main");
    EXPECT_EQ(As<AddOutput>(list[2]).OutputKey, "main");
    EXPECT_EQ(As<SetSceneOutput>(list[3]).OutputKey, "main");
    EXPECT_EQ(As<SetSceneCamera>(list[4]).VNCameraKey, "camera");

    // Key "bg" is the scene's own background and is not added.
    const auto& background = As<AddBackGround>(list[5]);
    EXPECT_EQ(background.VNBackGroundKey, "bg2");
    // Added objects start with zero opacity, so adding them all up front shows nothing until a
    // later modify command raises it.
    EXPECT_EQ(background.ColorA, 0);
    const auto& character = As<AddCharacter>(list[6]);
    EXPECT_EQ(character.VNCharacterKey, "vadek");
    EXPECT_EQ(character.CharacterID, "Corvel");
    EXPECT_EQ(character.ColorA, 0);
    EXPECT_EQ(character.Alpha, 0);
    const auto& image = As<AddImage>(list[7]);
    EXPECT_EQ(image.VNImageKey, "photo");
    EXPECT_TRUE(image.FilePath.IsNull());
}

// Converted entries start at index 8 and keep the order of the script. The skipped ones leave no
// gap, so from the first skipped entry on, a list index is no longer the script position plus 8.
TEST(GameCreatorLoaderTest, StageMovesBecomeModifyCommandsByTheirKeysType)
{
    GameCreatorLoader loader;
    LoadFixture(loader);
    const CommandList list = Convert(loader);
    // Of the eight entries the unregistered command, the picture key and the unknown ID give nothing.
    ASSERT_EQ(list.size(), 8u + 5u);

    const auto& centred = As<ModifyCharacter>(list[8]);  // dpX 800, dpY 450, dpZ 100, rotation 0, opacity 1
    EXPECT_EQ(centred.VNCharacterKey, "vadek");
    // The tool's point (800, 450) is the origin here. Comparing the optional itself with 0 also
    // fails when the value was left unset.
    EXPECT_EQ(centred.PosX, 0.0f);
    EXPECT_EQ(centred.PosY, 0.0f);
    EXPECT_EQ(centred.PosZ, 0.0f);
    EXPECT_EQ(centred.RotZ, 0.0f);
    EXPECT_EQ(centred.ColorA, 1.0f);
    // What the entry does not give has to stay unset, which differs from zero: an unset field
    // holds no value at all.
    EXPECT_FALSE(centred.RotX || centred.ScaleX || centred.Darkness);
    EXPECT_EQ(centred.Duration, 0);

    const auto& camera = As<ModifyCamera>(list[9]);  // no passageID: cameraX 160, cameraY -90, cameraZ -10, rotation 15
    EXPECT_EQ(camera.VNCameraKey, "camera");
    // Camera offsets are divided by 100 and the vertical axis is flipped: 160 gives 1.6 and -90
    // gives 0.9. The depth of -10 passes through unchanged, and the rotation changes sign, from 15
    // to -15.
    EXPECT_FLOAT_EQ(*camera.PosX, 1.6f);
    EXPECT_FLOAT_EQ(*camera.PosY, 0.9f);
    EXPECT_EQ(*camera.PosZ, -10.0f);
    EXPECT_EQ(*camera.RotZ, -15.0f);
    EXPECT_FALSE(camera.ScaleX || camera.FieldOfView);

    const auto& moved = As<ModifyBackGround>(list[10]);  // numbers as text, a picture in a dotted folder, time in frames
    EXPECT_EQ(moved.VNBackGroundKey, "bg2");
    EXPECT_EQ(*moved.PosX, 2.0f);
    EXPECT_EQ(*moved.PosY, 1.5f);
    EXPECT_EQ(*moved.PosZ, 1000.0f);
    EXPECT_EQ(*moved.RotZ, 30.0f);
    EXPECT_EQ(*moved.ColorA, 0.5f);
    EXPECT_EQ(moved.FilePath, "早");
    EXPECT_EQ(moved.Duration, 1.5f);

    const auto& kept = As<ModifyBackGround>(list[11]);  // timeType 0: the time is not used
    // The opening adds no command for "bg", yet a move of that key is converted like that of any
    // other background.
    EXPECT_EQ(kept.VNBackGroundKey, "bg");
    EXPECT_EQ(kept.FilePath, "黄昏");
    EXPECT_EQ(kept.Duration, 0);

    // The third definition lays the same variables out under other attribute IDs.
    const auto& other = As<ModifyCharacter>(list[12]);
    EXPECT_EQ(*other.PosX, -2.0f);
    EXPECT_EQ(*other.PosY, 1.0f);
    EXPECT_EQ(*other.PosZ, 2000.0f);
    EXPECT_EQ(*other.RotZ, -45.0f);
    EXPECT_EQ(*other.ColorA, 0.25f);
    EXPECT_EQ(other.Duration, 0);  // a character move has no time
}

TEST(GameCreatorLoaderTest, PictureNameIsCutToTheBareFileName)
{
    // The folder part goes first, up to the last slash, and then the extension, from the last dot.
    // That order matters for "a.b/c", whose dot belongs to the folder, so the result is "c". In
    // "a/b.c/d.e.png" only ".png" is an extension, which leaves "d.e". A bare folder or an empty
    // name gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"BackGround/教室/早.png", "早"}, {"黄昏", "黄昏"},      {"a.b/c", "c"},      {"a/b.c/d.e.png", "d.e"},
        {"天台.jpg", "天台"},           {"folder/", ""},         {"", ""},
    };
    for (const auto& [image, expected] : cases) {
        SCOPED_TRACE(image);
        GameCreatorLoader loader;
        LoadFixture(loader, [&](Platform::Json& script) { script["customCommands"][0][c_BackGroundInFolder][1]["7"] = image; });
        // Index 10 is the third converted entry, after the eight opening commands, the character
        // and the camera. The temporary list lives until the comparison is done, so reading
        // through the returned reference is valid.
        EXPECT_EQ(As<ModifyBackGround>(Convert(loader)[10]).FilePath, expected);
    }
}

TEST(GameCreatorLoaderTest, EntriesOfUnregisteredCommandsGiveNoCommand)
{
    GameCreatorLoader loader;
    LoadFixture(loader, [](Platform::Json& script) {
        // Element 0 of an entry is its command ID and element 1 its attributes; only the ID
        // changes, so the attributes cannot be the reason for the skip.
        for (auto& entry : script["customCommands"][0])
            entry[0] = "30001";  // no definition has this ID
    });
    EXPECT_EQ(Convert(loader).size(), 8u);  // the opening and the added objects only
}

// Loads the good fixture, applies one change and returns the import's error text. Other exception
// types are not caught and fail the test. The fallback text contains none of the expected
// fragments, so an import that wrongly succeeds fails the check as well.
std::string ErrorOf(const std::function<void(GameCreatorLoader&)>& change)
{
    GameCreatorLoader loader;
    LoadFixture(loader);
    change(loader);
    try {
        loader.ImportToCode();
    } catch (const GameCreatorImportError& error) {
        return error.what();
    }
    return "(no error)";
}

// Edits the script of a loader that is already filled, by parsing its text, changing the tree and
// writing it back.
void ChangeScript(GameCreatorLoader& loader, const std::function<void(Platform::Json&)>& change)
{
    Platform::Json script = Platform::ParseJson(loader.GCScriptAsset);
    change(script);
    loader.GCScriptAsset = Platform::DumpJson(script);
}

// Each case breaks one thing in an otherwise good export, and the message has to lead the user to
// that place by table or field name, index and variable.
TEST(GameCreatorLoaderTest, BadInputGivesAnErrorNamingThePlace)
{
    // Change damages the filled loader; Mentions lists fragments that must all occur in the
    // message, in any order.
    struct ErrorCase {
        const char* Name;
        std::function<void(GameCreatorLoader&)> Change;
        std::vector<std::string> Mentions;
    };
    // Indices in the messages count from zero: the fixture has four keys, so the one pushed in the
    // first case is KeyDatas[4].
    const ErrorCase cases[] = {
        {"a GCKey given twice",
         [](GameCreatorLoader& loader) { loader.KeyDatas.push_back({"21", TargetType::Image, "again", nullptr}); },
         {"KeyDatas[4]", "\"21\"", "重复"}},
        {"a missing number",
         [](GameCreatorLoader& loader) {
             ChangeScript(loader, [](Platform::Json& s) { s["customCommands"][0][c_CentredCharacter][1].erase("4"); });
         },
         {"customCommands[0][0]", "40001", "\"dpZ\""}},
        {"a value that is no number",
         [](GameCreatorLoader& loader) {
             // A decimal comma has to be refused as a whole; reading only the leading digits would
             // quietly place the camera at 1.
             ChangeScript(loader, [](Platform::Json& s) { s["customCommands"][0][c_Camera][1]["3"] = "1,5"; });
         },
         {"customCommands[0][1]", "\"cameraZ\"", "\"1,5\""}},
        {"a time missing while its type asks for it",
         [](GameCreatorLoader& loader) {
             // The time is required only when the entry's time type uses it. An entry with
             // timeType 0 converts without reading it, as the stage move test shows.
             ChangeScript(loader, [](Platform::Json& s) { s["customCommands"][0][c_BackGroundInFolder][1].erase("9"); });
         },
         {"customCommands[0][2]", "\"time\""}},
        {"an entry without a command ID",
         [](GameCreatorLoader& loader) {
             ChangeScript(loader, [](Platform::Json& s) { s["customCommands"][0][c_ThirdDefinition] = Platform::Json::array(); });
         },
         {"customCommands[0][7]", "命令 ID"}},
        {"an entry without attributes",
         [](GameCreatorLoader& loader) {
             ChangeScript(loader, [](Platform::Json& s) { s["customCommands"][0][c_Camera][1] = "x"; });
         },
         {"customCommands[0][1]", "40002", "属性"}},
        {"malformed definition JSON",
         [](GameCreatorLoader& loader) { loader.GCCommand3002.resize(loader.GCCommand3002.size() / 2); },
         {"GCCommand3002", "Invalid JSON"}},
        {"a definition value of the wrong type",
         [](GameCreatorLoader& loader) { loader.GCCommand3003 = R"({"blockList":[{"blockAttrs":[{"attr":{"id":7}}]}]})"; },
         {"GCCommand3003", "blockList[0].blockAttrs[0].attr.id"}},
        {"a definition without blocks", [](GameCreatorLoader& loader) { loader.GCCommand3001 = R"({"id":3001})"; },
         {"GCCommand3001", "blockList"}},
        {"malformed script JSON", [](GameCreatorLoader& loader) { loader.GCScriptAsset = "{\"customCommands\": [[[\"40001\""; },
         {"GCScriptAsset", "Invalid JSON"}},
        {"a script without entries", [](GameCreatorLoader& loader) { loader.GCScriptAsset = "{}"; }, {"customCommands"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string message = ErrorOf(c.Change);
        for (const std::string& part : c.Mentions)
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

TEST(GameCreatorLoaderTest, OnWakingLogsTheGeneratedCode)
{
    TestSupport::LogCapture log;
    Platform::Runtime core;
    Platform::GameObject* object = Platform::GameObject::Create("GameCreatorLoader");
    // Kept inactive while the component is added and filled, because waking runs the import. If
    // the object were active, the loader would wake before it had any input.
    object->SetActive(false);
    auto* loader = object->AddComponent<GameCreatorLoader>();
    LoadFixture(*loader);
    object->SetActive(true);

    // Both lines are searched as one string, so this also checks that they follow each other
    // directly. Each command is logged as a line of source text with its fields written as
    // literals.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info,
                             "cl.Add(new SetDefaultScene() {VNSceneKey = \"main\", Index = -1});\n"
                             "cl.Add(new AddScene() {VNSceneKey = \"main\", SceneName = \"Standard\", Index = -1});\n"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info,
                             "cl.Add(new ModifyBackGround() {VNBackGroundKey = \"bg2\", FilePath = \"早\", PosX = 2f, PosY = 1.5f, "
                             "PosZ = 1000f, RotZ = 30f, EaseType = 1, ColorA = 0.5f, IsAsync = false, Duration = 1.5f, "
                             "CanSkip = true, WaitInput = false, Index = -1});\n"));
}

// Names from the export end up inside string literals of generated code, so quotes and backslashes
// have to be escaped or a name could end its literal early and turn into code.
TEST(GameCreatorLoaderTest, KeysAndTextsWithQuotesStayInsideTheirCodeLiterals)
{
    GameCreatorLoader loader;
    LoadFixture(loader, [](Platform::Json& script) {
        script["customCommands"][0][c_BackGroundInFolder][1]["7"] = "x/a\"); Evil(\"b.png";
    });
    // Entry 1 is the "bg2" key. Only its VNKey changes, so script entries still find it by GCKey
    // and the new name shows up in the output with its backslash doubled.
    loader.KeyDatas[1].VNKey = "bg\\2";
    const std::string code = loader.ImportToCode();
    EXPECT_NE(code.find("VNBackGroundKey = \"bg\\\\2\""), std::string::npos);
    // The name is cut before it is escaped: "x/" and ".png" are gone, and both inner quotes carry
    // a backslash.
    EXPECT_NE(code.find("FilePath = \"a\\\"); Evil(\\\"b\""), std::string::npos);
}

}  // namespace
}  // namespace Oskelt
