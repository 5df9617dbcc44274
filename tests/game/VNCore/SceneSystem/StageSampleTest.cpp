// One small composed stage rendered headless by the software renderer and written to
// "stage-sample.png": two scenes side by side after a split screen, a blurred classroom with two
// figures and a photograph on the left, a corridor behind letterbox bars on the right.

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StagePictures.h"

#include <filesystem>
#include <fstream>

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "platform/Render/Png.h"
#include "platform/UI/RawImage.h"
#include "platform/Render/Shader.h"

namespace StageTest {
namespace {

using namespace Oskelt;

// Plays one script through the real scene and output managers on the software renderer, then
// probes five pixels of the finished screen. The pictures and the global blend factor are set
// first, the script is played and frames are run, and only then is the screen read. Probe
// positions follow from the fixture's 640 × 360 screen, which an output of 2400 × 1350 units
// fills, so 100 units are about 26 pixels.
class StageSampleTest : public GlStageTest {};

TEST_F(StageSampleTest, TheComposedStageRendersHeadless)
{
    AddSamplePictures(Stage->Pictures);
    // The fixture's constructor resets the shader globals, so this has to be set in the test body,
    // before the first frame is drawn.
    Platform::Shader::SetGlobalFloat(ShaderKeywords::ProjBlendFactorID, 0.5f);
    CommandList script = Then(Opening("main", "Standard", "main", 0), Opening("side", "Standard", "side", 1));
    script = Then(script, {
        Cmd<ModifyBackGround>([](auto& c) {
            c.VNSceneKey = "main", c.VNBackGroundKey = "bg", c.FilePath = "教室/早";
            c.ScaleX = 2, c.ScaleY = 2, c.BlurSize = 2;
        }),
        Cmd<AddCharacter>([](auto& c) {
            c.VNSceneKey = "main", c.CharacterID = "Corvel", c.VNCharacterKey = "vadek";
            c.PosX = -1.2f, c.PosY = -6.2f, c.PosZ = -5, c.ScaleX = c.ScaleY = c.ScaleZ = 0.12f, c.Duration = 0;
        }),
        Cmd<AddCharacter>([](auto& c) {
            c.VNSceneKey = "main", c.CharacterID = "Serrin", c.VNCharacterKey = "brenn", c.Pose = "开心";
            c.PosX = 1.2f, c.PosY = -6, c.PosZ = -5, c.ScaleX = c.ScaleY = c.ScaleZ = 0.12f, c.Duration = 0;
            c.Darkness = 0.3f;
        }),
        Cmd<AddImage>([](auto& c) {
            c.VNSceneKey = "main", c.VNImageKey = "photo", c.FilePath = "举范文/01";
            c.PosY = 2.5f, c.PosZ = -2, c.ScaleX = c.ScaleY = 0.6f;
        }),
        Cmd<ModifyBackGround>([](auto& c) {
            c.VNSceneKey = "side", c.VNBackGroundKey = "bg", c.FilePath = "走廊/傍晚", c.ScaleX = 2, c.ScaleY = 2;
        }),
        Cmd<BlackEdge>([](auto& c) { c.VNSceneKey = "side", c.VNCameraKey = "camera", c.PosY = 250; }),
        Cmd<StartSplitScreen>([](auto& c) { c.OutputLeftKey = "main", c.OutputRightKey = "side"; }),
    });
    Stage->Play(script);
    // Play only sets the script; the engine updates inside the frames. Steps of 0.25 over 2.25
    // seconds make nine of them.
    Stage->Frames(2.25, 0.25);

    // Written before the checks, so the picture is there to look at even when one of them fails.
    WriteScreen(std::filesystem::current_path() / "stage-sample.png");
    const auto pixels = ReadScreen();

    // The two halves are 800 of 2400 units wide, centred 1000 units apart, on black.
    const int unit = Screen.x / 24;  // 100 units
    // x = 26 is in the outer margin: the left half spans units 300 to 1100, which is about pixels
    // 80 to 293.
    EXPECT_TRUE(RenderTest::Near(At(pixels, unit, Screen.y / 2), {0, 0, 0, 255}, 2));
    EXPECT_TRUE(RenderTest::Near(At(pixels, Screen.x / 2, Screen.y / 2), {0, 0, 0, 255}, 2));
    // Rows count from the bottom, so y = 357 is just below the top edge, in the upper bar; x = 450
    // is close to the right half's centre.
    const Platform::Color32 rightBar = At(pixels, Screen.x / 2 + 5 * unit, Screen.y - 3);
    EXPECT_TRUE(RenderTest::Near(rightBar, {0, 0, 0, 255}, 2)) << RenderTest::Show(rightBar);
    const Platform::Color32 corridor = At(pixels, Screen.x / 2 + 5 * unit, Screen.y / 2);
    EXPECT_GT(corridor.R, 80) << RenderTest::Show(corridor);
    const Platform::Color32 photo = At(pixels, Screen.x / 2 - 5 * unit, Screen.y * 4 / 5);
    EXPECT_GT(photo.B, 150) << RenderTest::Show(photo);
}

}  // namespace
}  // namespace StageTest
