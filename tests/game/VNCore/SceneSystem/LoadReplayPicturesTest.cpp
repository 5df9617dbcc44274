// Setting a script only announces its pictures; a new game decodes each when its object comes on
// stage. Loading a saved game rebuilds the stage by a silent replay that decodes and draws
// nothing: the pictures the restored position shows load first, in the background, with the
// stage hidden until every one is in, and then show what a played game shows there.

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"
#include "tests/Support/LogCapture.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/VNCore/Command/Say.h"
#include "game/VNCore/Render/Character/SimpleCharacterController.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/StageRestore.h"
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
using Paths = std::vector<std::string>;

const char* const c_Poses[] = {"普通", "微笑", "开心"};

std::shared_ptr<CommandBase> ChangeBackGround(const char* file, float duration)
{
    return Cmd<ModifyBackGround>([=](auto& c) {
        c.VNBackGroundKey = "bg";
        c.FilePath = file;
        c.Duration = duration;
    });
}

std::shared_ptr<CommandBase> AddFigure()
{
    return Cmd<AddCharacter>([](auto& c) {
        c.CharacterID = "Corvel";
        c.VNCharacterKey = "vadek";
    });
}

// Each picture is replaced later in the script except 操场/傍晚, Image/03 and the pose 开心.
CommandList ChangingStage()
{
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
    return Then(Opening(), {ChangeBackGround("教室/早", 0), ChangeBackGround("走廊/白天", 0.5f),
                            ChangeBackGround("操场/傍晚", 0.5f), Cmd<AddImage>([](auto& c) {
                                c.VNImageKey = "photo";
                                c.FilePath = "举范文/01";
                            }),
                            image("举范文/02", 0.3f), image("举范文/03", 0.3f), AddFigure(), pose("微笑", 0.4f),
                            pose("开心", 0.4f), Cmd<Wait>([](auto& c) { c.Duration = 5; })});
}

class LoadReplayPicturesTest : public RecordingStageTest {
protected:
    LoadReplayPicturesTest()
    {
        Stage->Pictures.Add("BackGround/教室/早", 192, 108, Platform::Color32{200, 180, 120, 255});
        Stage->Pictures.Add("BackGround/走廊/白天", 192, 108, Platform::Color32{90, 120, 200, 255});
        Stage->Pictures.Add("BackGround/走廊/白天_Blend", 16, 9, Platform::Color32{10, 20, 30, 255});
        Stage->Pictures.Add("BackGround/操场/傍晚", 192, 108, Platform::Color32{220, 120, 60, 255});
        for (uint8_t i = 1; i <= 3; ++i)
            Stage->Pictures.Add("Image/举范文/0" + std::to_string(i), 64, 64, Platform::Color32{255, 0, i, 255});
        uint8_t shade = 100;
        for (const char* pose : c_Poses)
            Stage->Pictures.Add(std::string("Character/Corvel/") + pose, 12, 24, Platform::Color32{255, 255, shade++, 255});
        Stage->RecordDecodes();
    }

    VNSceneController& Main() { return Stage->Scenes().GetScene("main"); }
    bool OutputShows() { return Stage->Outputs().GetOutput("main").GetGameObject().ActiveSelf(); }

    // Plays `make`'s script with a click every frame until it stands at its last command.
    void PlayToTheEnd(std::function<CommandList()> make)
    {
        const int target = static_cast<int>(make().size()) - 1;
        Stage->PlayScript(std::move(make));
        for (int frame = 0; frame < 600 && Stage->State().CommandIndex < target; ++frame)
            Stage->ClickFrame();
        ASSERT_EQ(Stage->State().CommandIndex, target);
        Stage->Frames(1);
    }

    // Runs frames of a millisecond, clock and real time, while the loaded stage waits for its
    // pictures; calls `eachFrame` after every one. Returns the clock seconds the wait took.
    float FramesUntilRestored(const std::function<void()>& eachFrame = {})
    {
        const float start = Core.Clock().UnscaledTime();
        for (int frame = 0; frame < 5000 && Stage->Scenes().IsRestoring(); ++frame) {
            Core.RunFrame(0.001);
            if (eachFrame)
                eachFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(Stage->Scenes().IsRestoring());
        return Core.Clock().UnscaledTime() - start;
    }

    // The background's and the picture's sprite names and the figure's pose, as the stage shows them.
    std::vector<std::string> Shown()
    {
        const auto& sprite = Main().GetBackGround("bg").CurrentSprite();
        const auto& photo = Main().GetImage("photo").CurrentRenderer->GetSprite();
        auto& poses = dynamic_cast<SimpleCharacterController&>(*Main().GetCharacter("vadek")->Renderer());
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

TEST_F(LoadReplayPicturesTest, SettingAScriptOnlyAnnouncesItsPicturesAndANewGameShowsItsFirstOnesInTheirFrame)
{
    Stage->Play(Then(Opening(), {Cmd<AddBackGround>([](auto& c) {
                                     c.VNBackGroundKey = "sky";
                                     c.FilePath = "教室/早";
                                 }),
                                 Cmd<AddImage>([](auto& c) {
                                     c.VNImageKey = "photo";
                                     c.FilePath = "举范文/01";
                                 }),
                                 Cmd<Wait>([](auto& c) { c.Duration = 5; })}));
    EXPECT_TRUE(Stage->Pictures.Decodes().empty());
    const Paths waiting = ResourcesManager::WaitingPaths();
    for (const char* path : {"BackGround/教室/早", "BackGround/教室/早_Blend", "Image/举范文/01"})
        EXPECT_NE(std::find(waiting.begin(), waiting.end(), path), waiting.end()) << path;

    Stage->Frames(1.0 / 60);
    const auto& sky = Main().GetBackGround("sky").CurrentSprite();
    const auto& photo = Main().GetImage("photo").CurrentRenderer->GetSprite();
    EXPECT_EQ(sky ? sky->Name : "none", "BackGround/教室/早");
    EXPECT_EQ(photo ? photo->Name : "none", "Image/举范文/01");
}

TEST_F(LoadReplayPicturesTest, ALoadDecodesAndDrawsNothingThenShowsWhatPlayShowedInOneFrame)
{
    PlayToTheEnd(ChangingStage);
    const std::vector<std::string> played = Shown();
    EXPECT_EQ(played, (std::vector<std::string>{"BackGround/操场/傍晚", "Image/举范文/03", "开心", "still"}));

    const Archive archive = Stage->Engine->GetArchive();
    Stage->Pictures.ClearDecodes();
    Device.ClearCalls();
    Stage->Engine->LoadFromArchive(&archive);
    EXPECT_EQ(Stage->State().CommandIndex, static_cast<int>(ChangingStage().size()) - 1);
    EXPECT_TRUE(Stage->Pictures.MainThreadDecodes().empty());
    EXPECT_TRUE(Device.Draws().empty());
    // What the restored position shows starts loading at once, the rest waits; until it is in,
    // the stage is hidden.
    EXPECT_EQ(ResourcesManager::LoadingPaths(),
              (Paths{"BackGround/操场/傍晚", "BackGround/操场/傍晚_Blend", "Image/举范文/03", "Character/Corvel/开心"}));
    EXPECT_FALSE(ResourcesManager::WaitingPaths().empty());
    EXPECT_TRUE(Stage->Scenes().IsRestoring());
    EXPECT_FALSE(OutputShows());

    // The rest of the script's pictures wait until the restored stage has been shown.
    const Paths rest = ResourcesManager::WaitingPaths();
    const float waited = FramesUntilRestored([&] {
        if (OutputShows())
            EXPECT_EQ(Shown(), played);  // the first frame that shows the stage shows all of it
        EXPECT_EQ(ResourcesManager::WaitingPaths(), rest);
    });
    EXPECT_LT(waited, StageRestore::c_MaxHoldSeconds);
    EXPECT_TRUE(OutputShows());
    Core.RunFrame(0.001);
    EXPECT_LT(ResourcesManager::WaitingPaths().size(), rest.size());
    EXPECT_EQ(Shown(), played);
    EXPECT_TRUE(Stage->Pictures.MainThreadDecodes().empty());
}

TEST_F(LoadReplayPicturesTest, AMissingPictureDoesNotHoldTheRestoredStage)
{
    PlayToTheEnd([] {
        return Then(Opening(), {ChangeBackGround("教室/早", 0), ChangeBackGround("操场/不存在", 0),
                                Cmd<AddImage>([](auto& c) {
                                    c.VNImageKey = "photo";
                                    c.FilePath = "举范文/03";
                                }),
                                AddFigure(), Cmd<Wait>([](auto& c) { c.Duration = 5; })});
    });
    const Archive archive = Stage->Engine->GetArchive();
    TestSupport::LogCapture log;
    Stage->Engine->LoadFromArchive(&archive);
    ASSERT_TRUE(Stage->Scenes().IsRestoring());

    EXPECT_LT(FramesUntilRestored(), StageRestore::c_MaxHoldSeconds);  // in because it is a known miss
    EXPECT_TRUE(OutputShows());
    EXPECT_EQ(Main().GetBackGround("bg").CurrentSprite(), nullptr);
    const auto& photo = Main().GetImage("photo").CurrentRenderer->GetSprite();
    EXPECT_EQ(photo ? photo->Name : "none", "Image/举范文/03");
    EXPECT_EQ(std::count_if(log.Entries.begin(), log.Entries.end(),
                            [](const auto& entry) { return entry.Message == "加载 BackGround/操场/不存在 失败"; }),
              1);
}

TEST_F(LoadReplayPicturesTest, TheReplayShowsNoAvatarAndTheRestoredStageShowsTheLastLinesOnce)
{
    const auto line = [](const char* name, const char* content) {
        return Cmd<Say>([=](auto& c) {
            c.Name = name;
            c.Content = content;
            c.VNCharacterKey = "vadek";
        });
    };
    PlayToTheEnd([&] {
        return Then(Opening(), {AddFigure(), line("Corvel", "早上好。"), line("Corvel", "<pose=微笑>今天也要加油。"),
                                line("Corvel", "走吧。")});
    });
    const Archive archive = Stage->Engine->GetArchive();
    Stage->Log.Clear();
    Device.ClearCalls();
    Stage->Engine->LoadFromArchive(&archive);
    EXPECT_TRUE(Stage->Log.WithPrefix("DialogBox.SetAvatar").empty());
    EXPECT_TRUE(Device.Draws().empty());
    EXPECT_TRUE(Stage->Log.Contains("DialogBox.SetText 走吧。"));

    FramesUntilRestored();
    EXPECT_EQ(Stage->Log.WithPrefix("DialogBox.SetAvatar"), Paths{"DialogBox.SetAvatar"});
}

}  // namespace
}  // namespace StageTest
