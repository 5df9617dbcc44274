// The first episode's classroom with the generated art and the episode's own numbers: the wide
// shot must be background to every edge, and the two-figure shot that follows is written to
// "episode01-classroom-sample.png" for a person to look at; so are a close-up scene
// ("episode01-closeup-sample.png") and the prologue's first picture at the start of its pan
// ("episode01-prologue-sample.png").

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "game/Managers/Static/ResourcesManager.h"
#include "platform/Assets/AssetStore.h"

namespace StageTest {
namespace {

using namespace Oskelt;

class EpisodeFrameSampleTest : public GlStageTest {
protected:
    EpisodeFrameSampleTest() { ResourcesManager::UseAssetStore(&m_Art); }
    ~EpisodeFrameSampleTest() override { ResourcesManager::UseAssetStore(&Stage->Pictures.Store); }

    /// The darkest channel sum along the screen's border, every 8 pixels.
    int DarkestEdge()
    {
        const auto pixels = ReadScreen();
        int darkest = 255 * 3;
        const auto visit = [&](int x, int y) {
            const Platform::Color32 p = At(pixels, x, y);
            darkest = std::min(darkest, p.R + p.G + p.B);
        };
        for (int x = 0; x < Screen.x; x += 8)
            visit(x, 0), visit(x, Screen.y - 1);
        for (int y = 0; y < Screen.y; y += 8)
            visit(0, y), visit(Screen.x - 1, y);
        return darkest;
    }

    /// The classroom in the morning at the episode's scale.
    static std::shared_ptr<CommandBase> Classroom()
    {
        return Cmd<ModifyBackGround>([](auto& c) {
            c.VNBackGroundKey = "bg", c.FilePath = "教室/早";
            c.ScaleX = c.ScaleY = 0.5f;
        });
    }

private:
    Platform::AssetStore m_Art{std::vector<std::filesystem::path>{OSKELT_GENERATED_ASSET_DIR}};
};

TEST_F(EpisodeFrameSampleTest, TheWideShotOfTheClassroomIsBackgroundToEveryEdge)
{
    Stage->Play(Then(Opening(), {Classroom()}));
    Stage->Frames(2.0 / 60);
    EXPECT_GT(DarkestEdge(), 60) << "the wide shot shows black at its edge";
}

TEST_F(EpisodeFrameSampleTest, TheProloguesPanKeepsTheStairwellToEveryEdge)
{
    // The prologue pans its first picture from -2.6 to 2.6 at the template camera's view.
    for (const float x : {-2.6f, 2.6f}) {
        SCOPED_TRACE(x);
        Stage->Play(Then(Opening(), {Cmd<ModifyBackGround>([x](auto& c) {
                                         c.VNBackGroundKey = "bg", c.FilePath = "楼梯间/夕阳";
                                         c.ScaleX = c.ScaleY = 0.5f;
                                         c.PosX = x;
                                     })}));
        Stage->Frames(2.0 / 60);
        if (x < 0)
            WriteScreen(std::filesystem::current_path() / "episode01-prologue-sample.png");
        EXPECT_GT(DarkestEdge(), 40) << "the pan shows black at its edge";
    }
}

TEST_F(EpisodeFrameSampleTest, TheClassroomFramesTwoFiguresFromTheHipsUp)
{
    Stage->Play(Then(Opening(),
                     {Classroom(), Cmd<ModifyCamera>([](auto& c) { c.VNCameraKey = "camera", c.FieldOfView = 47; }),
                      Cmd<AddCharacter>([](auto& c) {
                          c.CharacterID = "Corvel", c.VNCharacterKey = "vadek", c.Pose = "普通", c.Duration = 0;
                          c.PosX = -1.7f, c.PosY = -8.4f, c.PosZ = -4.5f, c.ScaleX = c.ScaleY = 0.18f;
                      }),
                      Cmd<AddCharacter>([](auto& c) {
                          c.CharacterID = "Serrin", c.VNCharacterKey = "brenn", c.Pose = "普通", c.Duration = 0;
                          c.PosX = 1.2f, c.PosY = -8, c.PosZ = -6.5f, c.ScaleX = c.ScaleY = 0.18f;
                      })}));
    Stage->Frames(2.0 / 60);
    WriteScreen(std::filesystem::current_path() / "episode01-classroom-sample.png");
    EXPECT_GT(DarkestEdge(), 40) << "the two-figure shot shows black at its edge";
    // Both figures stand in the lower two thirds, their heads below the top edge.
    const auto pixels = ReadScreen();
    const Platform::Color32 top = At(pixels, Screen.x / 2, Screen.y - 4);
    EXPECT_GT(top.R + top.G + top.B, 60);
}

TEST_F(EpisodeFrameSampleTest, ACloseUpSceneFillsTheViewWithItsPicture)
{
    Stage->Play(Opening("cg", "cg_vadek_1", "cg"));
    Stage->Frames(2.0 / 60);
    WriteScreen(std::filesystem::current_path() / "episode01-closeup-sample.png");
    EXPECT_GT(DarkestEdge(), 40) << "the close-up shows black at its edge";
}

}  // namespace
}  // namespace StageTest
