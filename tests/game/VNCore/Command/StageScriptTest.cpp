// A stage script in the text format, played headless from its first command to its end.

#include "tests/game/VNCore/SceneSystem/StagePictures.h"

#include "game/VNCore/Render/Character/SimpleCharacterController.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Render/Camera.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "tests/Support/LogCapture.h"

namespace StageTest {
namespace {

using namespace Oskelt;

// A scene with its output, a second background, two figures and a photograph; a camera move
// there and back, and two pose changes (one in the background).
constexpr const char* c_Script =
    "SetDefaultScene:main,\r\n"
    "Oskelt.Gameplay.Command.AddScene:main,Standard,\r\n"
    "Oskelt.Gameplay.Command.AddOutput:main,,,,\r\n"
    "Oskelt.Gameplay.Command.SetSceneOutput:main,main,\r\n"
    "ModifyBackGround:,bg,教室/早,,,,,,,,2,2,,,,,,,,,,,,,\r\n"
    "Oskelt.Gameplay.Command.AddBackGround:走廊/傍晚,,,bg2,30,,,,,,2,2,,,,,,,\r\n"
    "Oskelt.Gameplay.Command.AddCharacter:Corvel,,vadek,-1.7,-8.4,-5,,,,0.18,0.18,0.18,,,,,,,,,True,,,,,\r\n"
    "Oskelt.Gameplay.Command.AddCharacter:Serrin,,brenn,1.7,-8,-5,,,,0.18,0.18,0.18,,,,,,,,开心,,,,,,\r\n"
    "Oskelt.Gameplay.Command.AddImage:举范文/01,,photo,,2,-2,,,,0.6,0.6,,,,,,\r\n"
    "Oskelt.Gameplay.Command.ModifyCamera:,camera,0.5,,,,,,,,,13,,30,,,0.7,,,\r\n"
    "ModifyCharacter:,,,,,,,,,,,,,,,,vadek,微笑,,,,0.5,,,\r\n"
    "ModifyCharacter:,,,,,,,,,,,,,,0.3,,brenn,普通,,True,,0.5,,,\r\n"
    "Oskelt.Gameplay.Command.ModifyCamera:,camera,0,,,,,,,,,,,50,,,0.7,False,,\r\n";

class StageScriptTest : public RecordingStageTest {};

TEST_F(StageScriptTest, ATextScriptBuildsAndChangesTheStageWithoutACommandFailing)
{
    // The pictures have to be there before the script is set, because setting a script preloads
    // its commands.
    AddSamplePictures(Stage->Pictures);
    TestSupport::LogCapture log;
    // The text is turned into a script model and handed straight to the engine, so parsing,
    // preloading and execution are all covered by this one run.
    Stage->Engine->SetScript(ScriptConverter::DeserializeScript("StageScript", c_Script));
    // The script gets 0.4 s and no click, so it finishes only if none of its commands holds the
    // story longer than that or waits for input.
    Stage->Frames(4, 0.1);

    EXPECT_TRUE(Stage->State().IsFinished);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
    // Looked for by its text, because it is logged as a warning and the error count above would
    // miss it.
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Warning, "好像有问题"));
    // An empty key asks for the default scene, which the script's first line set to "main".
    VNSceneController& scene = Stage->Scenes().GetScene("");
    EXPECT_EQ(scene.VNSceneKey.ValueOrEmpty(), "main");
    // Compares addresses: the scene must use the very output the output manager holds under that
    // key, not another one like it.
    EXPECT_EQ(scene.CurrentOutput.Get(), &Stage->Outputs().GetOutput("main"));
    EXPECT_EQ(scene.GetBackGround("bg").CurrentSprite(), ResourcesManager::GetSprite("BackGround/教室/早"));
    EXPECT_FLOAT_EQ(scene.GetBackGround("bg2").TransformCache().LocalPosition().x, 30);
    auto pose = [&](const char* key) {
        // The cast is to a reference, so a figure with another kind of renderer throws here
        // instead of giving a null texture to compare.
        return dynamic_cast<SimpleCharacterController&>(*scene.GetCharacter(key)->Renderer()).CurrentTexture();
    };
    // The key used in the script and the picture folder are separate names: "vadek" was added as
    // Corvel, so its pose comes from Character/Corvel.
    EXPECT_EQ(pose("vadek"), ResourcesManager::GetSprite("Character/Corvel/微笑")->GetTexture());
    // This figure was added with the pose 开心, so finding 普通 shows that the later change replaced
    // it.
    EXPECT_EQ(pose("brenn"), ResourcesManager::GetSprite("Character/Serrin/普通")->GetTexture());
    // Comes from the same line that changed the pose, so one command can set both.
    EXPECT_FLOAT_EQ(scene.GetCharacter("brenn")->Darkness(), 0.3f);
    EXPECT_EQ(scene.GetImage("photo").CurrentRenderer->GetSprite(), ResourcesManager::GetSprite("Image/举范文/01"));
    Platform::Camera& camera = *scene.GetCamera("camera").CurrentCamera;
    // The first camera command asked for 0.5 and 30, the second for 0 and 50. Finding the second
    // pair shows that the later command wins and that no part of the first is left over.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 50);
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalPosition().x, 0);
}

}  // namespace
}  // namespace StageTest
