// Backgrounds, pictures, characters and camera effects driven by their commands, on the
// recording device.

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

#include <cmath>

#include "game/VNCore/Render/Character/SimpleCharacterController.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"
#include "game/VNCore/SceneSystem/CameraEffect/EffectCanvas.h"
#include "game/VNCore/SceneSystem/StageTemplates.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Render/Camera.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "tests/Support/LogCapture.h"

namespace StageTest {
namespace {

using namespace Oskelt;

// Drives stage objects and camera effects through commands or direct setter calls and compares
// what they show after a given time. PlayStage runs the opening, the test's commands and one
// frame; from then on a test moves time with Frames or ends a wait with a click. Pictures come
// from entries the fixture registers, and textures are compared by identity, which works because
// the sprite cache returns the same object for the same path. Many tests also count redraws, as a
// copy should be drawn again only when its pose, picture or blur changes.
class StageObjectsTest : public RecordingStageTest {
protected:
    // Registration happens before a script is played, so the pictures can already be found when
    // Play announces them.
    StageObjectsTest()
    {
        Stage->Pictures.Add("BackGround/教室/早", 1920, 1080, Platform::Color32{200, 180, 120, 255});
        Stage->Pictures.Add("BackGround/走廊/白天", 1920, 1080, Platform::Color32{90, 120, 200, 255});
        // Only this background has a "_Blend" companion. The classroom has none, so its tests see
        // the picture itself used in that place.
        Stage->Pictures.Add("BackGround/走廊/白天_Blend", 16, 9, Platform::Color32{10, 20, 30, 255});
        Stage->Pictures.Add("Image/举范文/01", 64, 64, Platform::Color32{255, 0, 0, 255});
        Stage->Pictures.Add("Image/举范文/02", 64, 64, Platform::Color32{0, 255, 0, 255});
        Stage->Pictures.Add("Image/举范文/03", 64, 64, Platform::Color32{0, 0, 255, 255});
        // The name 难过 used further down is deliberately not among these: it is a pose the figure
        // knows but has no picture for.
        for (const char* pose : {"普通", "微笑", "开心", "悲伤"})
            Stage->Pictures.Add(std::string("Character/Corvel/") + pose, 12, 24, Platform::Color32{255, 255, 255, 255});
    }

    // Plays the opening and `more`, then runs a frame.
    void PlayStage(const CommandList& more)
    {
        Stage->Play(Then(Opening(), more));
        Stage->Frames(1.0 / 60);
    }
    VNSceneController& Main() { return Stage->Scenes().GetScene("main"); }
    VNBackGroundController& Bg() { return Main().GetBackGround("bg"); }
    // Dereferences the lookup, which returns null for a missing figure. Tests that expect a figure
    // to be gone must ask Main().GetCharacter instead.
    VNCharacterController& Figure(const char* key = "vadek") { return *Main().GetCharacter(key); }
    SimpleCharacterController& Poses(const char* key = "vadek")
    {
        // The cast to a reference throws std::bad_cast if the figure has another kind of renderer,
        // so a wrong setup ends the test instead of reading a wrong object.
        return dynamic_cast<SimpleCharacterController&>(*Figure(key).Renderer());
    }
    static std::shared_ptr<CommandBase> AddVadek(float duration = 0)
    {
        return Cmd<AddCharacter>([duration](auto& c) {
            c.CharacterID = "Corvel";
            c.VNCharacterKey = "vadek";
            c.Duration = duration;
        });
    }
    static std::shared_ptr<Platform::Texture> PoseTexture(const char* pose)
    {
        return ResourcesManager::GetSprite(std::string("Character/Corvel/") + pose)->GetTexture();
    }
};

TEST_F(StageObjectsTest, ABackGroundShowsItsReducedPictureAndABlurredCopyRedrawnOnlyWhenItsBlurChanges)
{
    PlayStage({Cmd<ModifyBackGround>([](auto& c) {
        c.VNBackGroundKey = "bg";
        c.FilePath = "教室/早";
    })});
    VNBackGroundController& bg = Bg();
    Stage->Frames(3.0 / 60);
    // The sprite cache keeps the 1920 × 1080 picture at the copy's scale, measuring as before;
    // unblurred, the quad shows it as it is.
    const std::shared_ptr<Platform::Texture> picture = bg.CurrentSprite()->GetTexture();
    // 1920 × 0.6 = 1152 and 1080 × 0.6 = 648. The sprite still measures 19.2 × 10.8 units, so
    // layout does not notice the reduction.
    EXPECT_EQ(glm::ivec2(picture->Width(), picture->Height()), glm::ivec2(1152, 648));
    EXPECT_EQ(bg.CurrentSprite()->Size(), glm::vec2(19.2f, 10.8f));
    EXPECT_EQ(bg.CurrentRenderer->Size, glm::vec2(1920, 1080));
    EXPECT_EQ(bg.CurrentRenderer->Texture, picture);
    EXPECT_FALSE(bg.SpriteTexture());
    EXPECT_EQ(bg.CopyRedrawCount(), 0);
    // Its companion is what the multiply pass draws; without one, the picture itself.
    EXPECT_EQ(bg.CurrentRenderer->PropertyBlock->GetTexture(ShaderKeywords::ScreenProjTextureShaderID), picture);

    // Taken before the blur is set, so that a higher count afterwards includes the draws that make
    // the blurred copy.
    const int blurPasses = Device.Count(Platform::RecordedCallKind::Draw);
    bg.SetBlur(1, 0, 1, -999);
    // Two frames but one redraw: the second frame finds the blur unchanged and shows the finished
    // copy again.
    Stage->Frames(2.0 / 60);
    EXPECT_EQ(bg.CopyRedrawCount(), 1);
    ASSERT_TRUE(bg.SpriteTexture());
    EXPECT_EQ(glm::ivec2(bg.SpriteTexture()->Width(), bg.SpriteTexture()->Height()), glm::ivec2(1152, 648));
    EXPECT_EQ(bg.CurrentRenderer->Texture, bg.SpriteTexture());
    EXPECT_GT(Device.Count(Platform::RecordedCallKind::Draw), blurPasses);
    // A blur this small counts as none. The copy is given up and the quad returns to the picture
    // without a further redraw, so the count stays at 1.
    bg.SetBlur(0.001f, 0, 1, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_EQ(bg.CopyRedrawCount(), 1);
    EXPECT_EQ(bg.CurrentRenderer->Texture, picture);
    EXPECT_FALSE(bg.SpriteTexture());

    // Transparent, it draws nothing: the blur waits for the frame it shows in.
    bg.SetColor(std::nullopt, std::nullopt, std::nullopt, 0.0f, 0, 1, -999);
    bg.SetBlur(2, 0, 1, -999);
    Stage->Frames(3.0 / 60);
    EXPECT_EQ(bg.CopyRedrawCount(), 1);
    // The alpha rises from 0 over half a second. The first frame already makes it positive, and
    // that is when the waiting blur is drawn, taking the count from 1 to 2.
    bg.SetColor(std::nullopt, std::nullopt, std::nullopt, 1.0f, 0.5f, 1, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_GT(bg.CurrentRenderer->Color.A, 0.0f);
    EXPECT_EQ(bg.CopyRedrawCount(), 2);
    EXPECT_EQ(bg.CurrentRenderer->Texture, bg.SpriteTexture());
}

TEST_F(StageObjectsTest, ABlurredCopysTemporaryGoesAtOnceUnlessTheCopyIsBlurredFrameAfterFrame)
{
    PlayStage({Cmd<ModifyBackGround>([](auto& c) {
        c.VNBackGroundKey = "bg";
        c.FilePath = "教室/早";
    })});
    VNBackGroundController& bg = Bg();
    // What the pool hands out for the copy's size: made before (kept) or new (none was kept).
    const auto keptTemporary = [] {
        auto texture = Platform::RenderTexture::GetTemporary(1152, 648);
        // A texture taken from the pool's stock has been created before, while one made for this
        // request has not. The probe then releases its own texture and trims that size, so that it
        // does not itself become the kept texture that a later call finds.
        const bool kept = texture->IsCreated();
        Platform::RenderTexture::ReleaseTemporary(texture);
        Platform::RenderTexturePool::Shared().Trim(1152, 648);
        return kept;
    };
    bg.SetBlur(1, 0, 1, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_EQ(bg.CopyRedrawCount(), 1);
    EXPECT_FALSE(keptTemporary());
    // A blur tween redraws the copy every frame: from its second frame on the pool keeps the texture.
    bg.SetBlur(3, 0.5f, 1, -999);
    // One redraw from the instant blur plus one for each of the three tween frames gives 4.
    Stage->Frames(3.0 / 60);
    EXPECT_EQ(bg.CopyRedrawCount(), 4);
    Stage->Frames(1.0 / 60);
    EXPECT_TRUE(keptTemporary());
}

TEST_F(StageObjectsTest, ABackGroundCrossFadeEndsWithTheNewPictureAndItsCompanion)
{
    PlayStage({Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "bg";
                   c.FilePath = "教室/早";
                   c.Duration = 2;  // none shown yet: at once
                   // Being asynchronous, this command lets the next one start in the same frame,
                   // so the fade begins from a picture that has just been set.
                   c.IsAsync = true;
               }),
               Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "bg";
                   c.FilePath = "走廊/白天";
                   c.Duration = 1;
               })});
    VNBackGroundController& bg = Bg();
    auto& block = *bg.CurrentRenderer->PropertyBlock;
    const auto oldPicture = ResourcesManager::GetSprite("BackGround/教室/早");
    // CurrentSprite names the old picture for as long as the fade runs; the new one takes its
    // place only at the end.
    EXPECT_EQ(bg.CurrentSprite(), oldPicture);
    Stage->Frames(0.5);
    EXPECT_EQ(bg.CurrentSprite(), oldPicture);
    EXPECT_GT(block.GetFloat(ShaderKeywords::CrossFadeProgressShaderID), 0.3f);
    // The total is now 1.1 seconds, past the one-second fade. The progress must drop back to 0
    // when the pictures change over, or the quad would go on mixing in the fade's texture.
    Stage->Frames(0.6);
    EXPECT_EQ(bg.CurrentSprite(), ResourcesManager::GetSprite("BackGround/走廊/白天"));
    EXPECT_EQ(block.GetFloat(ShaderKeywords::CrossFadeProgressShaderID), 0.0f);
    EXPECT_EQ(block.GetTexture(ShaderKeywords::ScreenProjTextureShaderID),
              ResourcesManager::GetSprite("BackGround/走廊/白天_Blend")->GetTexture());
}

TEST_F(StageObjectsTest, AnInstantSwitchDuringAFadeIsNotUndoneWhenTheOldFadeWouldHaveEnded)
{
    // All three commands run in the first frame: a picture at once, an asynchronous fade away from
    // it, and an instant switch back. The last one has to cancel the fade.
    PlayStage({Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "bg";
                   c.FilePath = "教室/早";
               }),
               Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "bg";
                   c.FilePath = "走廊/白天";
                   c.Duration = 1;
                   c.IsAsync = true;
               }),
               Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "bg";
                   c.FilePath = "教室/早";
               })});
    // Past the point where the one-second fade would have ended. If its ending still ran, the
    // corridor would replace the classroom here.
    Stage->Frames(1.5);
    EXPECT_EQ(Bg().CurrentSprite(), ResourcesManager::GetSprite("BackGround/教室/早"));
    EXPECT_EQ(Bg().CurrentRenderer->PropertyBlock->GetFloat(ShaderKeywords::CrossFadeProgressShaderID), 0.0f);
}

TEST_F(StageObjectsTest, AMissingRuleMapIsLoggedAndTheOldOneStays)
{
    Stage->Pictures.Add("RuleMap/斜线", 16, 9, Platform::Color32{128, 128, 128, 255});
    TestSupport::LogCapture log;
    // The first command sets a rule map that exists, so there is an old value for the failed load
    // to leave in place.
    PlayStage({Cmd<ModifyBackGround>([](auto& c) { c.VNBackGroundKey = "bg", c.RuleMap = "斜线"; }),
               Cmd<ModifyBackGround>([](auto& c) { c.VNBackGroundKey = "bg", c.RuleMap = "没有"; })});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "加载 RuleMap/没有 失败"));
    EXPECT_EQ(Bg().CurrentRenderer->PropertyBlock->GetTexture(ShaderKeywords::RuleMapShaderID),
              ResourcesManager::GetSprite("RuleMap/斜线")->GetTexture());
}

TEST_F(StageObjectsTest, ModifyCommandsChangeOnlyTheirPresentValuesAndAClickJumpsThemToTheEnd)
{
    PlayStage({Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "bg";
                   c.PosX = 3;
                   c.ColorA = 0.5f;
                   c.Duration = 2;
               }),
               Cmd<ModifyCamera>([](auto& c) {
                   c.VNCameraKey = "camera";
                   c.FieldOfView = 20;
                   c.PosY = -1;
                   c.Duration = 2;
               })});
    VNBackGroundController& bg = Bg();
    // A quarter of the two-second change. The wide bounds only show that the background is on its
    // way and do not depend on the easing curve.
    Stage->Frames(0.5);
    EXPECT_GT(bg.TransformCache().LocalPosition().x, 0.1f);
    EXPECT_LT(bg.TransformCache().LocalPosition().x, 2.9f);
    Stage->ClickFrame();  // ends the background's wait: its changes jump to their ends
    EXPECT_FLOAT_EQ(bg.TransformCache().LocalPosition().x, 3);
    // PosY was not given, so y keeps its value. So do the scale from the template and the red,
    // green and blue of the colour.
    EXPECT_FLOAT_EQ(bg.TransformCache().LocalPosition().y, 0);
    EXPECT_EQ(bg.TransformCache().LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(bg.CurrentRenderer->Color, (Platform::Color{1, 1, 1, 0.5f}));
    // The camera command started only after the first click, because the background command held
    // the script. A second click is needed to end its own wait.
    Stage->ClickFrame();
    Platform::Camera& camera = *Main().GetCamera("camera").CurrentCamera;
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 20);
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalPosition().y, -1);
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalPosition().z, StageTemplates::c_CameraZ);
}

TEST_F(StageObjectsTest, AModifyCommandWhoseKeyNamesNothingWarnsChangesNothingAndStillWaits)
{
    TestSupport::LogCapture log;
    PlayStage({Cmd<ModifyBackGround>([](auto& c) {
                   c.VNBackGroundKey = "nowhere";
                   c.PosX = 3;
                   c.Duration = 0.5f;
               }),
               Cmd<ModifyImage>([](auto& c) { c.VNImageKey = "nowhere"; }),
               Cmd<ModifyCharacter>([](auto& c) { c.VNCharacterKey = "nowhere"; }),
               Cmd<ModifyCamera>([](auto& c) { c.VNCameraKey = "nowhere"; }),
               Cmd<BlackEdge>([](auto& c) { c.VNCameraKey = "nowhere"; }),
               Cmd<ModifyOutput>([](auto& c) { c.OutputKey = "nowhere"; })});
    EXPECT_TRUE(Stage->State().IsWait);
    // The opening takes indices 0 to 3, so 4 is the background command. It has no target but still
    // holds the script for its half second, which keeps the timing of a script with a wrong key.
    EXPECT_EQ(Stage->State().CommandIndex, 4);
    // Once the wait is over, the remaining five commands run and the script finishes, although
    // none of them finds its object.
    Stage->Frames(0.6);
    EXPECT_TRUE(Stage->State().IsFinished);
    for (const char* what : {"背景 nowhere", "图片 nowhere", "人物 nowhere", "镜头 nowhere", "输出 nowhere"})
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, what)) << what;
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0);
    // The existing background must not be moved in place of the missing one.
    EXPECT_EQ(Bg().TransformCache().LocalPosition().x, 0);
}

TEST_F(StageObjectsTest, EachPictureKeepsItsOwnCrossFade)
{
    PlayStage({Cmd<AddImage>([](auto& c) {
                   c.VNImageKey = "a";
                   c.FilePath = "举范文/01";
               }),
               Cmd<AddImage>([](auto& c) {
                   c.VNImageKey = "b";
                   c.FilePath = "举范文/01";
               }),
               Cmd<ModifyImage>([](auto& c) {
                   c.VNImageKey = "a";
                   c.FilePath = "举范文/02";
                   c.Duration = 1;
                   c.IsAsync = true;
               }),
               Cmd<ModifyImage>([](auto& c) {
                   c.VNImageKey = "b";
                   c.FilePath = "举范文/03";
                   c.Duration = 2;
                   c.IsAsync = true;
               })});
    Stage->Frames(0.5);
    // Reads the values from the renderer into a new block, so the check sees what that one
    // renderer holds.
    auto textureOf = [](VNImageController& image) {
        Platform::MaterialPropertyBlock block;
        image.CurrentRenderer->GetPropertyBlock(block);
        return std::pair(block.GetTexture(ShaderKeywords::CrossFadeTextureShaderID),
                         block.GetFloat(ShaderKeywords::CrossFadeProgressShaderID));
    };
    const auto [aTexture, aProgress] = textureOf(Main().GetImage("a"));
    const auto [bTexture, bProgress] = textureOf(Main().GetImage("b"));
    EXPECT_EQ(aTexture, ResourcesManager::GetSprite("Image/举范文/02")->GetTexture());
    EXPECT_EQ(bTexture, ResourcesManager::GetSprite("Image/举范文/03")->GetTexture());
    // After half a second the one-second fade stands at 0.5 and the two-second fade at 0.25. If
    // the pictures shared one block, both would report the same texture and progress. The
    // tolerance leaves room for the frame that PlayStage already ran.
    EXPECT_NEAR(aProgress, 0.5f, 0.05f);
    EXPECT_NEAR(bProgress, 0.25f, 0.05f);
}

TEST_F(StageObjectsTest, PictureSwitchesAtOnceLogAndTheNewestSpriteWins)
{
    TestSupport::LogCapture log;
    PlayStage({Cmd<AddImage>([](auto& c) { c.VNImageKey = "a"; }),
               Cmd<ModifyImage>([](auto& c) {
                   c.VNImageKey = "a";
                   c.FilePath = "举范文/01";
                   c.Duration = 1;  // none shown yet: at once, silently
               })});
    // Setting the first picture of an empty image is no switch, so nothing is logged although the
    // duration had no effect.
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Info, "直接设置"));
    VNImageController& image = Main().GetImage("a");
    EXPECT_EQ(image.CurrentRenderer->GetSprite(), ResourcesManager::GetSprite("Image/举范文/01"));
    image.SetSprite(ResourcesManager::GetSprite("Image/举范文/02"), 1, 1, 77);
    Stage->Frames(0.3);
    // Interrupts the fade to picture 02 after 0.3 of its 1 second. The second that follows goes
    // past the end of that fade, which must not bring 02 back.
    image.SetSprite(ResourcesManager::GetSprite("Image/举范文/03"), 0, 1, -999);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "直接设置"));
    Stage->Frames(1);
    EXPECT_EQ(image.CurrentRenderer->GetSprite(), ResourcesManager::GetSprite("Image/举范文/03"));
    // Empty colour parts stay as they are: only the alpha moves, and half of the one-second change
    // leaves it near 0.5 with red still at 1.
    image.SetColor({}, {}, {}, 0.0f, 1, 1, 78);
    Stage->Frames(0.5);
    EXPECT_NEAR(image.CurrentRenderer->GetColor().A, 0.5f, 0.05f);
    EXPECT_EQ(image.CurrentRenderer->GetColor().R, 1.0f);
}

TEST_F(StageObjectsTest, AFiguresStartingPoseIsLoadedWhenTheScriptIsSet)
{
    // One figure names no pose and must announce its default 普通, the other names 开心. No frame is
    // run, so whatever is pending comes from setting the script alone.
    Stage->Play(Then(Opening(), {AddVadek(), Cmd<AddCharacter>([](auto& c) {
                                     c.CharacterID = "Corvel", c.VNCharacterKey = "v2", c.Pose = "开心";
                                 })}));
    const auto queued = ResourcesManager::WaitingPaths();
    // Loading may already have moved a path out of the waiting list, so both lists are joined, and
    // a picture that is already cached counts as well.
    auto pending = ResourcesManager::LoadingPaths();
    pending.insert(pending.end(), queued.begin(), queued.end());
    for (const char* path : {"Character/Corvel/普通", "Character/Corvel/开心"})
        EXPECT_TRUE(std::find(pending.begin(), pending.end(), path) != pending.end() || ResourcesManager::IsCached(path))
            << path;
}

TEST_F(StageObjectsTest, ACharacterFadesInWithItsDefaultPoseAndAClickShowsItFully)
{
    PlayStage({AddVadek(0.5f)});
    VNCharacterController& vadek = Figure();
    EXPECT_EQ(Poses().CurrentTexture(), PoseTexture("普通"));
    // One frame of a half-second fade gives an alpha of about 0.03.
    EXPECT_LT(vadek.Color().A, 0.1f);
    EXPECT_TRUE(Stage->State().IsWait);
    Stage->ClickFrame();
    EXPECT_EQ(vadek.Color(), (Platform::Color{1, 1, 1, 1}));
    // The figure stands on its origin: the quad rises by half the pose texture.
    EXPECT_FLOAT_EQ(vadek.RendererTransform->LocalPosition().y, 12);
}

TEST_F(StageObjectsTest, PosesAreFoundByNameOrAliasAndOverlappingFadesNeverLoseThePicture)
{
    TestSupport::LogCapture log;
    PlayStage({AddVadek(), Cmd<ModifyCharacter>([](auto& c) {
                   c.VNCharacterKey = "vadek";
                   c.Pose = "正常";  // the alias of 普通
               })});
    SimpleCharacterController& poses = Poses();
    EXPECT_EQ(poses.CurrentTexture(), PoseTexture("普通"));
    // A name the figure does not know at all throws. A known name without a picture, tried at the
    // end of this test, only logs an error and keeps the pose shown.
    EXPECT_THROW(Figure().SetPose("没有这个", 0, -999), Platform::KeyNotFoundError);

    Figure().SetPose("微笑", 1, 101);
    Stage->Frames(0.5);
    Figure().SetPose("开心", 1, 102);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "疑似简单角色立绘切换异步冲突"));
    // The second fade starts from 0 and again from 普通, because the first never finished: 微笑 is
    // dropped without becoming the current pose.
    EXPECT_EQ(poses.CrossFadeProgress(), 0.0f);
    Stage->Frames(0.7);  // the first fade would have ended here
    EXPECT_EQ(poses.CurrentTexture(), PoseTexture("普通"));
    EXPECT_EQ(poses.NextTexture(), PoseTexture("开心"));
    // The second fade has now run 1.2 seconds of its 1 second, so 开心 is current and no next
    // picture is left.
    Stage->Frames(0.5);
    EXPECT_EQ(poses.CurrentTexture(), PoseTexture("开心"));
    EXPECT_EQ(poses.NextTexture(), nullptr);

    Figure().SetPose("难过", 0, -999);  // no picture for it
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "找不到立绘: Corvel/难过"));
    EXPECT_EQ(poses.CurrentTexture(), PoseTexture("开心"));
}

TEST_F(StageObjectsTest, AFigureIsRedrawnOnlyWhenItsPoseOrBlurChanges)
{
    // The 12 × 24 pictures are not at the copy's scale of the 1200 × 2400 figure: it is copied.
    PlayStage({AddVadek()});
    VNCharacterController& vadek = Figure();
    Stage->Frames(3.0 / 60);
    EXPECT_EQ(vadek.CopyRedrawCount(), 1);
    // The pose texture is kept at the copy's scale: while a fade mixes into it, the quad shows it
    // as it is, drawn anew at every step.
    Figure().SetPose("微笑", 0.2f, 103);
    Stage->Frames(0.1);
    const auto mixed = std::dynamic_pointer_cast<Platform::RenderTexture>(vadek.CurrentRenderer->Texture);
    ASSERT_NE(mixed, nullptr);
    // 0.6 of the figure's 1200 × 2400. As the mix already has the copy's size, the quad can show
    // it directly and no copy is made from it, which is why the redraw count stays at 1 during the
    // fade.
    EXPECT_EQ(glm::ivec2(mixed->Width(), mixed->Height()), glm::ivec2(720, 1440));
    const uint64_t drawn = mixed->ContentVersion();
    // The fade is still running at 0.15 of 0.2 seconds, so the mix has to be drawn again in these
    // frames.
    Stage->Frames(0.05);
    EXPECT_GT(mixed->ContentVersion(), drawn);
    EXPECT_EQ(vadek.CopyRedrawCount(), 1);
    // The fade over, the copy is drawn from the new picture once.
    Stage->Frames(0.2);
    EXPECT_EQ(vadek.CopyRedrawCount(), 2);
    EXPECT_NE(vadek.CurrentRenderer->Texture, mixed);
    Stage->Frames(0.2);
    EXPECT_EQ(vadek.CopyRedrawCount(), 2);
    vadek.SetBlur(1, 0, 1, -999);
    Stage->Frames(2.0 / 60);
    EXPECT_EQ(vadek.CopyRedrawCount(), 3);
}

TEST_F(StageObjectsTest, APoseTextureHandedOutKeepsShowingThePoseAfterAFade)
{
    PlayStage({AddVadek()});
    // The dialogue's avatar shows the pose texture itself, and asks for it once per line.
    const std::shared_ptr<Platform::RenderTexture> avatar = Poses().GetTexture();
    ASSERT_TRUE(avatar->IsCreated());
    Figure().SetPose("微笑", 0.2f, 104);
    Stage->Frames(0.3);
    ASSERT_EQ(Poses().CurrentTexture(), PoseTexture("微笑"));
    // Read after the fade has ended. From here on the version may change only when the pose does.
    const uint64_t drawn = avatar->ContentVersion();
    Stage->Frames(2.0 / 60);
    EXPECT_TRUE(avatar->IsCreated());
    EXPECT_EQ(avatar->ContentVersion(), drawn);  // drawn with the new pose once, not every frame
    // A switch without a fade has to reach the texture already handed out as well, which shows in
    // its higher version.
    Figure().SetPose("开心", 0, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_TRUE(avatar->IsCreated());
    EXPECT_GT(avatar->ContentVersion(), drawn);
}

TEST_F(StageObjectsTest, AnUnblurredFigureShowsItsReducedPoseAndABlurredOneACopy)
{
    Stage->Pictures.Add("Character/Serrin/普通", 1200, 2400, Platform::Color32{250, 240, 230, 255});
    PlayStage({Cmd<AddCharacter>([](auto& c) {
        c.CharacterID = "Serrin", c.VNCharacterKey = "brenn", c.Duration = 0;
    })});
    VNCharacterController& brenn = Figure("brenn");
    Stage->Frames(2.0 / 60);
    // The sprite cache keeps the pose at the copy's scale, measuring as before; the quad shows it.
    const auto sprite = ResourcesManager::GetSprite("Character/Serrin/普通");
    const std::shared_ptr<Platform::Texture> picture = sprite->GetTexture();
    EXPECT_EQ(glm::ivec2(picture->Width(), picture->Height()), glm::ivec2(720, 1440));
    EXPECT_EQ(sprite->Size(), glm::vec2(12, 24));
    EXPECT_EQ(brenn.CurrentRenderer->Texture, picture);
    EXPECT_EQ(brenn.CurrentRenderer->Size, glm::vec2(1200, 2400));
    EXPECT_EQ(brenn.CopyRedrawCount(), 0);

    brenn.SetBlur(0.5f, 0, 1, -999);
    Stage->Frames(2.0 / 60);
    EXPECT_EQ(brenn.CopyRedrawCount(), 1);
    // A blur of 0.5 has a margin of 18, added once to the width and once to the height: 1200 + 18
    // and 2400 + 18.
    EXPECT_EQ(brenn.CurrentRenderer->Size, glm::vec2(1218, 2418));
    // 1218 × 0.6 = 730.8, which becomes 731 whole pixels.
    EXPECT_EQ(brenn.CurrentRenderer->Texture->Width(), 731);
    // Without blur the cached picture is shown again as it is, so the count stays at 1.
    brenn.SetBlur(0, 0, 1, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_EQ(brenn.CurrentRenderer->Texture, picture);
    EXPECT_EQ(brenn.CopyRedrawCount(), 1);
}

TEST_F(StageObjectsTest, DialogueLinesReachFiguresByTheirKeysInTheDefaultScene)
{
    auto* characters = Stage->Engine->TryGet<IStageCharacters>();
    ASSERT_NE(characters, nullptr);
    // Dialogue may ask before a scene exists; the answer is null and not the exception a direct
    // GetScene call would throw.
    EXPECT_EQ(characters->GetCharacter("", "vadek"), nullptr);  // no scene yet
    PlayStage({AddVadek()});
    IStageCharacter* vadek = characters->GetCharacter("", "vadek");
    // The figure's address is converted to the interface first, so that both sides of the
    // comparison point at the same base part of the object.
    ASSERT_EQ(vadek, static_cast<IStageCharacter*>(&Figure()));
    // An unknown scene key falls back to the default scene, but an empty or unknown character key
    // gives null.
    EXPECT_EQ(characters->GetCharacter("nowhere", "vadek"), vadek);
    EXPECT_EQ(characters->GetCharacter("", ""), nullptr);
    EXPECT_EQ(characters->GetCharacter("", "brenn"), nullptr);
    vadek->SetPose("微笑", 0, -999);
    ASSERT_NE(vadek->GetTexture(), nullptr);
    EXPECT_EQ(vadek->GetTexture()->Width(), 720);  // the copy's scale of the 1200-pixel figure
    EXPECT_EQ(Poses().CurrentTexture(), PoseTexture("微笑"));
}

TEST_F(StageObjectsTest, BlurWidensTheFigureByItsMarginAndDarknessMovesTheTintTowardsBlack)
{
    struct MarginCase {
        float Blur;
        int Margin;
    };
    // The margin grows by 36 for each unit of blur: 0.5 × 36 = 18 and 2 × 36 = 72.
    for (const MarginCase& c : {MarginCase{0, 0}, MarginCase{0.5f, 18}, MarginCase{1, 36}, MarginCase{2, 72}})
        EXPECT_EQ(VNCharacterController::BlurMargin(c.Blur), c.Margin) << c.Blur;

    PlayStage({AddVadek()});
    VNCharacterController& vadek = Figure();
    vadek.SetBlur(1, 0, 1, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_EQ(vadek.CurrentRenderer->Size, glm::vec2(1236, 2436));
    // The widened figure at the copy's scale, to whole pixels: 1236 × 0.6 = 741.6 gives 742, and
    // 2436 × 0.6 = 1461.6 gives 1462.
    EXPECT_EQ(vadek.CurrentRenderer->Texture->Width(), 742);
    EXPECT_EQ(vadek.CurrentRenderer->Texture->Height(), 1462);

    struct DarkCase {
        Platform::Color Tint;
        float Darkness;
        Platform::Color Quad;
    };
    // The rows match a blend from the tint to opaque black, with the darkness held between 0 and
    // 1. At 0.5 white becomes 0.5 grey, -1 acts like 0 and 2 acts like 1. At full darkness the
    // quad's alpha is 1 even where the tint's was 0 or 0.5.
    const DarkCase cases[] = {{{1, 1, 1, 1}, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
                              {{1, 1, 1, 0}, 1, {0, 0, 0, 1}},
                              {{1, 1, 1, 1}, -1, {1, 1, 1, 1}},
                              {{1, 1, 1, 0.5f}, 2, {0, 0, 0, 1}}};
    for (const DarkCase& c : cases) {
        vadek.SetColor(c.Tint.R, c.Tint.G, c.Tint.B, c.Tint.A, 0, 1, -999);
        vadek.SetDarkness(c.Darkness, 0, 1, -999);
        // Called directly so that the quad takes the new values without a frame between the cases.
        vadek.UpdateQuad();
        EXPECT_EQ(vadek.CurrentRenderer->Color, c.Quad) << c.Darkness;
    }
}

TEST_F(StageObjectsTest, RemoveCharacterFadesOutThenTakesTheFigureAway)
{
    PlayStage({AddVadek(), Cmd<RemoveCharacter>([](auto& c) {
                   c.VNCharacterKey = "vadek";
                   c.IsAsync = true;
               })});
    // The figure stays registered while it fades, so commands and dialogue can still find it until
    // the fade is over.
    ASSERT_NE(Main().GetCharacter("vadek"), nullptr);
    // No duration is set, so the command's own half second applies: the alpha is near 0.5 after
    // 0.25 seconds, and the figure is gone after 0.55.
    Stage->Frames(0.25);
    EXPECT_NEAR(Figure().Color().A, 0.5f, 0.05f);
    Stage->Frames(0.3);
    EXPECT_EQ(Main().GetCharacter("vadek"), nullptr);
}

TEST_F(StageObjectsTest, EffectsMoveTheirEdgesMirroredAndTurnThemTogether)
{
    PlayStage({Cmd<BlackEdge>([](auto& c) {
                   c.VNCameraKey = "camera";
                   c.PosY = 100;
               }),
               Cmd<BlackEdge>([](auto& c) {
                   c.VNCameraKey = "camera";
                   c.PosX = -50;
                   c.Angle = 30;
               }),
               Cmd<Eyelid>([](auto& c) {
                   c.VNCameraKey = "camera";
                   c.ColorA = 0.5f;
                   c.SortingLayerID = 0;
                   c.Duration = 1;
               })});
    VNCameraController& camera = Main().GetCamera("camera");
    auto& edges = *camera.CameraEffectsContainer.Resolve<BlackEdgeController>();
    // The second command gave only x and the angle, so the y of the first remains. The upper edge
    // takes x as given and y negated, the lower edge the reverse; the angle is the same for both.
    EXPECT_EQ(edges.UpEdge.AnchoredPosition, glm::vec2(-50, -100));
    EXPECT_EQ(edges.DownEdge.AnchoredPosition, glm::vec2(50, 100));
    EXPECT_EQ(edges.UpEdge.Angle, 30);
    EXPECT_EQ(edges.DownEdge.Angle, 30);

    auto& lids = *camera.CameraEffectsContainer.Resolve<EyelidController>();
    EXPECT_EQ(lids.SortingLayerID, 0);  // at once, though the command lasts a second
    EXPECT_EQ(lids.Color.A, 0.5f);      // the stored colour changes at once
    // The stored colour is the goal, while the edges carry the value being moved towards it.
    // Halfway through the second the alpha is 1 - 0.5 × 0.5 = 0.75.
    EXPECT_GT(lids.UpEdge.Color.A, 0.9f);
    Stage->Frames(0.5);
    EXPECT_NEAR(lids.UpEdge.Color.A, 0.75f, 0.03f);
    EXPECT_EQ(lids.UpEdge.Color.R, 0);

    // With no distance given the plane stands at 1; the call after it shows that a given value is
    // taken over at once.
    camera.SetEffectCanvasDistance({}, 0, 1, -999);
    EXPECT_EQ(camera.EffectCanvasRef->PlaneDistance, 1);
    camera.SetEffectCanvasDistance(5, 0, 1, -999);
    EXPECT_EQ(camera.EffectCanvasRef->PlaneDistance, 5);
}

}  // namespace
}  // namespace StageTest
