// Loading a saved game rebuilds the stage by a silent replay: only the pictures the restored
// position shows are decoded, and they are the ones a played game shows there.

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

#include "game/VNCore/Render/Character/SimpleCharacterController.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SharedData/Archive.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"

namespace StageTest {
namespace {

using namespace Oskelt;

const char* const c_Poses[] = {"普通", "微笑", "开心"};

// Each picture is replaced later in the script except 操场/傍晚, Image/03 and the pose 开心.
CommandList ChangingStage()
{
    const auto background = [](const char* file, float duration) {
        return Cmd<ModifyBackGround>([=](auto& c) {
            c.VNBackGroundKey = "bg";
            c.FilePath = file;
            c.Duration = duration;
        });
    };
    const auto image = [](const char* file, float duration) {
        return Cmd<ModifyImage>([=](auto& c) {
            c.VNImageKey = "photo";
            c.FilePath = file;
            c.Duration = duration;
        });
    };
    const auto pose = [](const char* name, float duration) {
        return Cmd<ModifyCharacter>([=](auto& c) {
            c.VNCharacterKey = "vadek";
            c.Pose = name;
            c.Duration = duration;
        });
    };
    // The opening's scene brings the background "bg", with no picture yet.
    return Then(Opening(), {background("教室/早", 0), background("走廊/白天", 0.5f), background("操场/傍晚", 0.5f),
                            Cmd<AddImage>([](auto& c) { c.VNImageKey = "photo"; }), image("举范文/01", 0.3f),
                            image("举范文/03", 0.3f), Cmd<AddCharacter>([](auto& c) {
                                c.CharacterID = "Corvel";
                                c.VNCharacterKey = "vadek";
                            }),
                            pose("微笑", 0.4f), pose("开心", 0.4f),
                            Cmd<Wait>([](auto& c) { c.Duration = 5; })});
}

class LoadReplayPicturesTest : public RecordingStageTest {
protected:
    LoadReplayPicturesTest()
    {
        Stage->Pictures.Add("BackGround/教室/早", 192, 108, Platform::Color32{200, 180, 120, 255});
        Stage->Pictures.Add("BackGround/走廊/白天", 192, 108, Platform::Color32{90, 120, 200, 255});
        Stage->Pictures.Add("BackGround/走廊/白天_Blend", 16, 9, Platform::Color32{10, 20, 30, 255});
        Stage->Pictures.Add("BackGround/操场/傍晚", 192, 108, Platform::Color32{220, 120, 60, 255});
        for (const char* file : {"01", "03"})
            Stage->Pictures.Add(std::string("Image/举范文/") + file, 64, 64, Platform::Color32{255, 0, 0, 255});
        for (const char* pose : c_Poses)
            Stage->Pictures.Add(std::string("Character/Corvel/") + pose, 12, 24, Platform::Color32{255, 255, 255, 255});
    }

    // The background's and the picture's sprite names and the figure's pose, as the stage shows them.
    std::vector<std::string> Shown()
    {
        VNSceneController& main = Stage->Scenes().GetScene("main");
        const auto& sprite = main.GetBackGround("bg").CurrentSprite();
        const auto& photo = main.GetImage("photo").CurrentRenderer->GetSprite();
        auto& poses = dynamic_cast<SimpleCharacterController&>(*main.GetCharacter("vadek")->Renderer());
        std::string pose = "none";
        for (const char* name : c_Poses) {
            const std::string path = std::string("Character/Corvel/") + name;
            if (ResourcesManager::IsCached(path) && poses.CurrentTexture() == ResourcesManager::GetSprite(path)->GetTexture())
                pose = name;
        }
        return {sprite ? sprite->Name : "none", photo ? photo->Name : "none", pose,
                poses.NextTexture() ? "fading" : "still"};
    }
};

TEST_F(LoadReplayPicturesTest, ALoadDecodesOnlyThePicturesItsPositionShowsAndShowsWhatPlayShowed)
{
    Stage->PlayScript(ChangingStage);
    const int target = static_cast<int>(ChangingStage().size()) - 1;
    for (int frame = 0; frame < 600 && Stage->State().CommandIndex < target; ++frame)
        Stage->ClickFrame();
    ASSERT_EQ(Stage->State().CommandIndex, target);
    Stage->Frames(1);
    const std::vector<std::string> played = Shown();
    EXPECT_EQ(played, (std::vector<std::string>{"BackGround/操场/傍晚", "Image/举范文/03", "开心", "still"}));

    const Archive archive = Stage->Engine->GetArchive();
    Stage->Engine->LoadFromArchive(&archive);
    // The first frame has not run yet, so nothing the script announced has been loaded in the
    // background: everything cached was decoded by the set-up or the replay.
    EXPECT_TRUE(ResourcesManager::LoadingPaths().empty());
    for (const char* replaced : {"BackGround/教室/早", "BackGround/走廊/白天", "BackGround/走廊/白天_Blend", "Image/举范文/01",
                                 "Character/Corvel/普通", "Character/Corvel/微笑"})
        EXPECT_FALSE(ResourcesManager::IsCached(replaced)) << replaced;
    for (const char* shown : {"BackGround/操场/傍晚", "Image/举范文/03", "Character/Corvel/开心"})
        EXPECT_TRUE(ResourcesManager::IsCached(shown)) << shown;
    EXPECT_EQ(Shown(), played);
    EXPECT_EQ(Stage->State().CommandIndex, target);

    Stage->Frames(1);
    EXPECT_EQ(Shown(), played);
}

}  // namespace
}  // namespace StageTest
