// Draws frames of the gameplay scene with the GL device on an offscreen window: a line half
// typed, the name plate, the speaker's avatar and the toolbar over a stage picture made in code,
// and the choices. Writes "gameplay-sample.png" and "gameplay-choice-sample.png" in the test's
// working directory (build/tests/) for a person to look at; asserts only coarse facts about where
// things are.

#include <cmath>

#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySampleSupport.h"
#include "game/VNCore/Architecture/__Abstractions__/IStageCharacters.h"

using namespace GameplayTest;
using Platform::Color32;

namespace {

// A classroom at dusk in broad flat shapes: wall, window with sky, blackboard, floor.
std::shared_ptr<Platform::Texture2D> MakeStagePicture()
{
    const int w = 480, h = 270;
    auto picture = std::make_shared<Platform::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color32 c{196, 178, 160, 255};  // wall
            if (y < 70)
                c = {120, 92, 74, 255};  // floor
            const bool window = x > 300 && x < 450 && y > 110 && y < 240;
            if (window) {
                const float t = static_cast<float>(y - 110) / 130.0f;
                c = {static_cast<uint8_t>(250 - 60 * t), static_cast<uint8_t>(170 + 20 * t), static_cast<uint8_t>(120 + 110 * t), 255};
            }
            if (window && (x % 50 < 3 || y == 175))
                c = {230, 226, 220, 255};  // window frame
            if (x > 40 && x < 260 && y > 120 && y < 220)
                c = {46, 74, 60, 255};  // blackboard
            picture->SetPixel32(x, y, c);
        }
    picture->Apply();
    return picture;
}

// A figure in flat shapes: the head where the character data's avatar crop looks.
std::shared_ptr<Platform::Texture2D> MakeFigurePicture()
{
    const int w = 300, h = 600;
    auto picture = std::make_shared<Platform::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float hx = static_cast<float>(x - 150), hy = static_cast<float>(y - 520);
            Color32 c{0, 0, 0, 0};
            if (hx * hx + hy * hy < 44 * 44)
                c = {250, 222, 200, 255};  // face
            if (hx * hx + (hy - 18) * (hy - 18) < 50 * 50 && hy > 8)
                c = {60, 44, 70, 255};  // hair
            if (y < 470 && std::abs(x - 150) < 40 + (470 - y) / 6)
                c = {70, 80, 150, 255};  // uniform
            picture->SetPixel32(x, y, c);
        }
    picture->Apply();
    return picture;
}

class Figure : public Oskelt::IStageCharacter {
public:
    std::shared_ptr<Platform::Texture> GetTexture() override { return Picture; }
    void SetPose(const std::string&, float, int) override {}
    std::shared_ptr<Platform::Texture2D> Picture;
};

class Stage : public Oskelt::IStageCharacters {
public:
    Oskelt::IStageCharacter* GetCharacter(const std::string&, const std::string& key) override
    {
        return key == "serrin" ? &Speaker : nullptr;
    }
    Figure Speaker;
};

class GameplaySampleTest : public GameplaySampleFixture {
protected:
    /// Loads the scene with `script` over the dusk classroom, the figures answering the dialog box.
    Oskelt::GameplayManager* Start(const std::string& script)
    {
        Oskelt::GameplayManager* host = Load(script, MakeStagePicture());
        host->Core().Register<Oskelt::IStageCharacters>(&Figures);
        return host;
    }

    Stage Figures;
};

TEST_F(GameplaySampleTest, AHalfTypedLineWithNamePlateAvatarAndToolbarOverTheStage)
{
    const std::string script = "Oskelt.Gameplay.Command.Say:,,,Serrin,今天的风有点大，窗外的梧桐叶一片片落下来。"
                               "你说，我们还能像这样坐在一起多久呢？,,,serrin,,\n";
    Figures.Speaker.Picture = MakeFigurePicture();
    ASSERT_NE(Start(script), nullptr);

    // 20 of 40 characters typed at 15 per second, the avatar's fade done.
    for (int i = 0; i < 40; ++i)
        Core->RunFrame(1.0 / 30);
    Core->RunFrame(1.0 / 30 - 0.0001);
    const std::shared_ptr<Platform::Texture2D> shot = Shoot("gameplay-sample.png");

    const auto at = [&](glm::vec2 layout) { return At(*shot, layout); };
    const Color32 wall = at({-1100, 500});
    EXPECT_GT(wall.R, 150) << "the stage picture shows above the box";
    const Color32 plate = at({-640 - 150, -455 + 200});
    EXPECT_GT(plate.B, plate.R + 60) << "the violet name plate";
    const Color32 face = at({-975, -455 - 10});
    EXPECT_GT(face.R, 150) << "the avatar shows the figure's face";
    EXPECT_EQ(Log.Count(Platform::LogLevel::Error), 0);
}

TEST_F(GameplaySampleTest, ChoicesStandOverTheStage)
{
    const std::string script = "ClearChoice:\n"
                               "Oskelt.Gameplay.Command.AddChoice:一起去图书馆复习,0,0,,,0,,\n"
                               "Oskelt.Gameplay.Command.AddChoice:先回家吃饭,0,0,,,0,,\n"
                               "Oskelt.Gameplay.Command.AddChoice:去操场走走,0,0,,,0,,\n"
                               "Oskelt.Gameplay.Command.ShowChoice:\n";
    Start(script);
    Core->RunFrame(1.0 / 30);
    Oskelt::ChoiceUIManager::Instance()->SetChooseChoice(1);
    for (int i = 0; i < 12; ++i)
        Core->RunFrame(1.0 / 30);
    const auto shot = Shoot("gameplay-choice-sample.png");
    const Color32 option = At(*shot, {-400, 140});
    EXPECT_LT(option.R, 100) << "the second option's dark plate";
}

}  // namespace
