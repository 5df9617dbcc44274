// Pixel tests on the software renderer: the multiply tint reaching a figure, picture and pose
// cross-fades, outputs stacked with alpha and the overlay at 0.9 scale, letterbox bars and
// eyelids in front of the stage, and a camera cross-fade.

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StagePictures.h"

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"

namespace StageTest {
namespace {

using namespace Oskelt;
using RenderTest::Near;
using RenderTest::Show;

// Channels are only 0 or 255, so an even blend of any two lands on 127.5 wherever they differ. The
// tests write that as 128 and allow a tolerance of 2 or 3 for rounding.
const Platform::Color32 c_Red{255, 0, 0, 255}, c_Blue{0, 0, 255, 255}, c_White{255, 255, 255, 255},
    c_Black{0, 0, 0, 255};

// Each test plays a script of commands, advances the clock with Frames and compares pixels read
// back from the screen. The flat one-colour pictures make every expected value simple arithmetic.
class StagePixelTest : public GlStageTest {
protected:
    // The blend factor is a shader global, not part of the stage, and the tint test leaves it at
    // 1. Setting it to 0 before each test keeps that tint out of the colours the others expect.
    StagePixelTest()
    {
        Stage->Pictures.Add("BackGround/red", 96, 54, c_Red);
        Stage->Pictures.Add("BackGround/blue", 96, 54, c_Blue);
        Stage->Pictures.Add("Image/red", 64, 64, c_Red);
        Stage->Pictures.Add("Image/blue", 64, 64, c_Blue);
        Stage->Pictures.Add("Character/Corvel/普通", 12, 24, c_White);
        Stage->Pictures.Add("Character/Corvel/微笑", 12, 24, c_Red);
        Stage->Pictures.Add("Character/Corvel/开心", 12, 24, c_Blue);
        Platform::Shader::SetGlobalFloat(ShaderKeywords::ProjBlendFactorID, 0);
    }

    // A background "bg" of `picture` filling the view of scene `scene`.
    static std::shared_ptr<CommandBase> Fill(const char* scene, const char* picture)
    {
        return Cmd<ModifyBackGround>([=](auto& c) {
            c.VNSceneKey = scene, c.VNBackGroundKey = "bg", c.FilePath = picture;
            // At 20 times, the picture measures 19.2 × 10.8 units.
            c.ScaleX = 20, c.ScaleY = 20;  // 0.96 × 0.54 units at scale 1
        });
    }
    // Corvel in front of the middle of the view, covering it.
    static std::shared_ptr<CommandBase> Vadek(const char* pose = "普通")
    {
        // The default pose is the white picture, so a multiply tint shows on it as exactly the
        // tint's own colour.
        return Cmd<AddCharacter>([pose](auto& c) {
            c.CharacterID = "Corvel", c.VNCharacterKey = "vadek", c.Pose = pose, c.Duration = 0;
            c.PosY = -3, c.PosZ = -5, c.ScaleX = c.ScaleY = c.ScaleZ = 0.12f;
        });
    }
    // Each call reads the whole screen again. Tests that sample several points of one frame keep a
    // single ReadScreen result instead.
    Platform::Color32 Centre() { return At(ReadScreen(), Screen.x / 2, Screen.y / 2); }
};

TEST_F(StagePixelTest, TheBackGroundsColourReachesAFigureByTheBlendFactor)
{
    Stage->Play(Then(Opening(), {Fill("main", "red"), Vadek()}));
    struct Case {
        float Blend;
        Platform::Color32 Expected;
    };
    // The expected colour runs from white to red by the factor: at 0.5 green and blue are 255 ×
    // 0.5 = 127.5, hence 128, while red stays at 255.
    for (const Case& c : {Case{0, c_White}, Case{0.5f, {255, 128, 128, 255}}, Case{1, c_Red}}) {
        Platform::Shader::SetGlobalFloat(ShaderKeywords::ProjBlendFactorID, c.Blend);
        // The frame must follow the new factor, so that the pixel read next was drawn with it.
        Stage->Frames(1.0 / 60);
        const Platform::Color32 pixel = Centre();
        EXPECT_TRUE(Near(pixel, c.Expected, 3)) << c.Blend << " " << Show(pixel);
    }
}

TEST_F(StagePixelTest, PicturesAndPosesCrossFadeThroughTheirMiddle)
{
    struct Case {
        const char* Name;
        // Inside the loop c.Stage is this list of set-up commands, while plain Stage is still the
        // fixture's stage.
        CommandList Stage;
        std::shared_ptr<CommandBase> Switch;
    };
    const Case cases[] = {
        {"picture",
         {Fill("main", "blue"), Cmd<AddImage>([](auto& c) {
              c.VNImageKey = "i", c.FilePath = "red", c.PosZ = -1, c.ScaleX = c.ScaleY = 8;
          })},
         Cmd<ModifyImage>([](auto& c) { c.VNImageKey = "i", c.FilePath = "blue", c.Duration = 1, c.IsAsync = true; })},
        {"pose",
         {Fill("main", "blue"), Vadek("微笑")},
         Cmd<ModifyCharacter>([](auto& c) { c.VNCharacterKey = "vadek", c.Pose = "开心", c.Duration = 1, c.IsAsync = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Stage.reset();
        // The new stage starts without the pictures the constructor added to the old one, so those
        // the case needs are added again below.
        Stage.emplace(Core, Screen);
        Stage->Pictures.Add("BackGround/blue", 96, 54, c_Blue);
        Stage->Pictures.Add("Image/red", 64, 64, c_Red);
        Stage->Pictures.Add("Image/blue", 64, 64, c_Blue);
        Stage->Pictures.Add("Character/Corvel/微笑", 12, 24, c_Red);
        Stage->Pictures.Add("Character/Corvel/开心", 12, 24, c_Blue);
        CommandList script = Then(Opening(), c.Stage);
        // The wait holds the switch back for 0.25 s, so the first check still sees the old red
        // picture.
        script.push_back(Cmd<Wait>([](auto& w) { w.Duration = 0.25f; }));
        script.push_back(c.Switch);
        Stage->Play(script);
        Stage->Frames(0.25, 0.25);
        EXPECT_TRUE(Near(Centre(), c_Red, 2)) << Show(Centre());
        // Half a second into the one-second fade, red and blue are mixed evenly. The backdrop is
        // blue too: if both pictures were merely half opaque, it would show through and give about
        // {64, 0, 191}, outside the tolerance.
        Stage->Frames(0.5, 0.25);
        EXPECT_TRUE(Near(Centre(), {128, 0, 128, 255}, 3)) << Show(Centre());
        // Only 0.5 s of the fade is left, so 0.75 s ends it with a step to spare.
        Stage->Frames(0.75, 0.25);
        EXPECT_TRUE(Near(Centre(), c_Blue, 2)) << Show(Centre());
    }
}

TEST_F(StagePixelTest, OutputsStackByLayerWithTheirOpacityAndTheOverlayShowsAtNineTenths)
{
    // Half-opaque blue over red gives {128, 0, 128}. Stacked the other way round, the opaque red
    // would hide the blue.
    Stage->Play(Then(Then(Opening("main", "Standard", "main", 0), Opening("top", "Standard", "top", 1)),
                     {Fill("main", "red"), Fill("top", "blue"),
                      Cmd<ModifyOutput>([](auto& c) { c.OutputKey = "top", c.Alpha = 0.5f; })}));
    Stage->Frames(1.0 / 60);
    EXPECT_TRUE(Near(Centre(), {128, 0, 128, 255}, 3)) << Show(Centre());

    Stage.reset();
    Stage.emplace(Core, Screen);
    Stage->Pictures.Add("BackGround/red", 96, 54, c_Red);
    Stage->Pictures.Add("BackGround/blue", 96, 54, c_Blue);
    CommandList overlay = Opening("o", "Standard", "o", 0);
    // This relies on Opening placing its AddOutput third. static_pointer_cast does not check the
    // type, so a change to that order must be matched here, and the flag has to be set before the
    // script is played.
    std::static_pointer_cast<AddOutput>(overlay[2])->IsSundrel = true;
    Stage->Play(Then(Then(Opening(), overlay), {Fill("main", "red"), Fill("o", "blue")}));
    Stage->Frames(1.0 / 60);
    const auto pixels = ReadScreen();
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, Screen.y / 2), c_Blue, 2));
    // The overlay leaves a twentieth of the screen on every side to the story behind it.
    EXPECT_TRUE(Near(At(pixels, 4, Screen.y / 2), c_Red, 2)) << Show(At(pixels, 4, Screen.y / 2));
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, Screen.y - 4), c_Red, 2));
    // At 0.9 scale the overlay begins 5% in from the edge, so 6% is just inside it.
    EXPECT_TRUE(Near(At(pixels, Screen.x * 6 / 100, Screen.y / 2), c_Blue, 2));
}

TEST_F(StagePixelTest, LetterboxBarsAndEyelidsCoverTheStageInFront)
{
    Stage->Play(Then(Opening(), {Fill("main", "red"),
                                 Cmd<AddCharacter>([](auto& c) {
                                     // No pose is named, but the checks below expect white, which
                                     // only the 普通 picture supplies.
                                     c.CharacterID = "Corvel", c.VNCharacterKey = "vadek", c.Duration = 0;
                                     c.PosY = -3, c.PosZ = -8, c.ScaleX = c.ScaleY = c.ScaleZ = 0.3f;
                                 }),
                                 Cmd<BlackEdge>([](auto& c) { c.VNCameraKey = "camera", c.PosY = 300; })}));
    Stage->Frames(1.0 / 60);
    auto pixels = ReadScreen();
    // 300 of 1080 canvas units at the top and bottom: over the figure too.
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, Screen.y - 5), c_Black, 2)) << Show(At(pixels, Screen.x / 2, Screen.y - 5));
    // The two samples straddle the bar's edge: on a screen 540 pixels high it lies at 150, so 146
    // must be black and 154 must show the white figure.
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, Screen.y * 300 / 1080 - 4), c_Black, 2));
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, 4), c_Black, 2));
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, Screen.y * 300 / 1080 + 4), c_White, 2));

    Stage.reset();
    Stage.emplace(Core, Screen);
    Stage->Pictures.Add("BackGround/red", 96, 54, c_Red);
    Stage->Play(Then(Opening(), {Fill("main", "red"), Cmd<Eyelid>([](auto& c) { c.VNCameraKey = "camera", c.PosY = 1400; })}));
    Stage->Frames(1.0 / 60);
    pixels = ReadScreen();
    EXPECT_TRUE(Near(At(pixels, Screen.x / 2, Screen.y / 2), c_Black, 2)) << Show(At(pixels, Screen.x / 2, Screen.y / 2));
    // A corner is read as well as the centre, so lids that met only in the middle would fail.
    EXPECT_TRUE(Near(At(pixels, 2, 2), c_Black, 2));
}

TEST_F(StagePixelTest, ACameraSwitchCrossFadesTheTwoViews)
{
    Stage->Pictures.Add("BackGround/blue", 96, 54, c_Blue);
    Stage->Play(Then(Opening(), {Fill("main", "red"),
                                 Cmd<AddBackGround>([](auto& c) {
                                     // An offset of 30 exceeds the 19.2 unit width, so the two
                                     // backgrounds do not overlap and each camera sees one colour.
                                     c.VNBackGroundKey = "far", c.FilePath = "blue", c.PosX = 30;
                                     c.ScaleX = 20, c.ScaleY = 20;
                                 }),
                                 Cmd<AddCamera>([](auto& c) { c.VNCameraKey = "c2"; }),
                                 Cmd<ModifyCamera>([](auto& c) { c.VNCameraKey = "c2", c.PosX = 30; }),
                                 Cmd<SetSceneCamera>([](auto& c) {
                                     c.VNCameraKey = "c2", c.Duration = 1, c.IsAsync = true;
                                 })}));
    Stage->Frames(0.5, 0.25);
    const float progress = Stage->Outputs().GetOutput("main").Material()->GetFloat(ShaderKeywords::CrossFadeProgressShaderID);
    // At a progress of 0 or 1 the comparison would pass on a plain red or blue screen, so these
    // bounds make sure that both views really are mixed.
    ASSERT_GT(progress, 0.2f);
    ASSERT_LT(progress, 0.95f);
    // The expected colour follows the progress the material reports, not the elapsed time. At 0.5
    // it would be {128, 0, 128}.
    const auto expected = Mix(c_Red, c_Blue, progress);
    EXPECT_TRUE(Near(Centre(), expected, 3)) << Show(Centre()) << " at " << progress;
    Stage->Frames(0.75, 0.25);
    EXPECT_TRUE(Near(Centre(), c_Blue, 2)) << Show(Centre());
}

}  // namespace
}  // namespace StageTest
