// Draws one frame of the gameplay scene with the GL device on an offscreen window: a line half
// typed, the name plate, the avatar cut from the speaking figure and the toolbar over the real
// stage (the classroom and a figure from the generated art).
// Writes "gameplay-sample.png" in the test's working directory (build/tests/) for a person to look
// at; asserts only coarse facts about where things are.

#include <gtest/gtest.h>

#include <cmath>

#include "game/UI/Scene/GameplayScene/Choice/ChoiceUIManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySampleSupport.h"
#include "game/VNCore/Command/Choice/AddChoice.h"
#include "game/VNCore/Command/Choice/ClearChoice.h"
#include "game/VNCore/Command/Choice/ShowChoice.h"
#include "game/VNCore/Command/Say.h"
#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "platform/Core/GameObject.h"

using namespace GameplayTest;
using Platform::Color32;

namespace {

using StageTest::Cmd;

// The opening of a story set in the classroom by day: the scene from its template, its output, the
// background filling the camera's view and `figures`.
Oskelt::CommandList ClassroomStage(Oskelt::CommandList figures)
{
    Oskelt::CommandList list = StageTest::Opening();
    list.push_back(Cmd<Oskelt::ModifyBackGround>([](auto& c) {
        c.VNBackGroundKey = "bg", c.FilePath = "教室/白天", c.ScaleX = 0.5f, c.ScaleY = 0.5f, c.ColorA = 1;
    }));
    list.insert(list.end(), figures.begin(), figures.end());
    return list;
}

class GameplaySampleTest : public GameplaySampleFixture {
protected:
    GameplaySampleTest() { UseRealStage(); }
};

TEST_F(GameplaySampleTest, AHalfTypedLineWithNamePlateAvatarAndToolbarOverTheStage)
{
    auto line = std::make_shared<Oskelt::Say>();
    line->Name = "Corvel";
    line->VNCharacterKey = "vadek";
    line->Content = "对了，听说今天班上要来一个转学生哦。你说，会是个什么样的人呢？";
    Oskelt::CommandList script = ClassroomStage({Cmd<Oskelt::AddCharacter>([](auto& c) {
        c.VNCharacterKey = "vadek", c.CharacterID = "Corvel", c.Pose = "普通";
        c.PosX = 0, c.PosY = -8.4f, c.PosZ = -5, c.ScaleX = c.ScaleY = 0.18f, c.ColorA = 1, c.Duration = 0;
    })});
    script.push_back(line);
    ASSERT_NE(LoadCommands(std::move(script)), nullptr);

    // 15 of 30 characters typed at 15 per second, the avatar's fade done.
    for (int i = 0; i < 30; ++i)
        Core->RunFrame(1.0 / 30);
    const std::shared_ptr<Platform::Texture2D> shot = Shoot("gameplay-sample.png");

    // A layout point (2400 × 1350, from the centre) in screen pixels.
    const auto at = [&](glm::vec2 layout) { return At(*shot, layout); };
    const Color32 wall = at({-1100, 0});
    EXPECT_GT(wall.R + wall.G + wall.B, 300) << "the classroom shows above the box";
    const Color32 plate = at({-640 - 150, -455 + 200});
    EXPECT_GT(plate.B, plate.R + 60) << "the violet name plate";
    const Color32 box = at({600, -455 - 100});
    EXPECT_LT(box.R + box.G + box.B, 200) << "the dark dialog box";
    EXPECT_EQ(Log.Count(Platform::LogLevel::Error), 0);
    for (const auto& entry : Log.Entries)
        EXPECT_EQ(entry.Message.find("失败"), std::string::npos) << entry.Message;
}

TEST_F(GameplaySampleTest, ChoicesStandOverTheStage)
{
    Oskelt::CommandList script = ClassroomStage({});
    script.push_back(Cmd<Oskelt::ClearChoice>());
    for (const char* option : {"一起去图书馆复习", "先回家吃饭", "去操场走走"})
        script.push_back(Cmd<Oskelt::AddChoice>([option](auto& c) { c.ChoiceText = option; }));
    script.push_back(Cmd<Oskelt::ShowChoice>());
    LoadCommands(std::move(script));
    Core->RunFrame(1.0 / 30);
    Oskelt::ChoiceUIManager::Instance()->SetChooseChoice(1);
    for (int i = 0; i < 12; ++i)
        Core->RunFrame(1.0 / 30);
    const auto shot = Shoot("gameplay-choice-sample.png");
    const Color32 option = shot->GetPixel32(c_Size.x / 2 - 200, c_Size.y / 2 + 20 + 50);
    EXPECT_LT(option.R, 100) << "the second option's dark plate";
}

}  // namespace
