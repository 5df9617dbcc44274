// The quiz's sample frame: the first question of Episode 1's quiz answered, its help line typed in
// the quiz's own dialog box, then its result. Writes "quiz-sample.png" and "quiz-result-sample.png"
// in build/tests/.

#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySampleSupport.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/UI/Image.h"
#include "platform/Render/Sprite.h"

using namespace GameplayTest;

namespace {

TEST_F(GameplaySampleFixture, QuizSample)
{
    ASSERT_NE(Start(SayLine("Nerith", "卷子发下来了。")), nullptr);
    const std::shared_ptr<Oskelt::ExerciseData> quiz = Oskelt::ExerciseDataObject::Load("Demo");
    ASSERT_NE(quiz, nullptr);
    Oskelt::ExerciseManager* panel = Oskelt::ExerciseManager::Instance();
    panel->StartExercise(*quiz, [](int) {}, 0);
    Run(0.2);

    Platform::GameObject* sheet = FindObject("GameplayCanvas/ExercisePanel/Question");
    ASSERT_NE(sheet->GetComponent<Platform::Image>()->GetSprite(), nullptr) << "the art tool's question picture";
    panel->ChooseAnswer(1);
    panel->Next();
    panel->ChooseAnswer(0);
    panel->Prev();
    panel->Help();
    Run(1.2);
    const auto shot = Shoot("quiz-sample.png");
    const Platform::Color32 paper = At(*shot, {-330 - 600, 40});
    EXPECT_GT(paper.R, 200) << "the question sheet";

    panel->Submit();
    Run(0.8);
    const auto result = Shoot("quiz-result-sample.png");
    const Platform::Color32 card = At(*result, {0, 300});
    EXPECT_LT(card.R, 80) << "the result card";
    EXPECT_EQ(Log.Count(Platform::LogLevel::Error), 0);
}

}  // namespace
