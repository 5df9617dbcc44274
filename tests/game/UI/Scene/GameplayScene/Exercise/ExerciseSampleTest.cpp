// The quiz's sample frame: the first question of Episode 1's quiz answered, its help line typed in
// the quiz's own dialog box. Until the art tool draws the question pictures, the question sheet is
// written over in code from the art manifest's entry, as that tool lays it out. Writes
// "quiz-sample.png" in build/tests/.

#include <fstream>
#include <sstream>

#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/PanelSampleSupport.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/Json/Json.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;

namespace {

// The question sheet as the art tool draws a quiz picture of 1400 × 800: title band, question,
// four lettered options in two columns.
void WriteSheet(Platform::Transform* sheet, const Platform::Json& entry)
{
    using namespace Oskelt::PanelWidgets;
    Image("Band", sheet, {0, 400 - 64}, {1400, 128}, c_Accent);
    Text("Title", sheet, {-700 + 56 + 200, 400 - 64}, {400, 80}, entry["Title"].get<std::string>(), 56, c_Text,
         Platform::HorizontalAlignment::Left);
    Platform::Text* question = Text("QuestionText", sheet, {0, 400 - 200 - 66}, {1260, 140}, entry["Question"].get<std::string>(),
                                    44, {0.14f, 0.14f, 0.23f, 1}, Platform::HorizontalAlignment::Left,
                                    Platform::VerticalAlignment::Top);
    question->SetWordWrap(true);
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 centre{i % 2 ? 329.0f : -329.0f, i / 2 ? -239.5f : -38.7f};
        Image(std::string("Option") + letters[i], sheet, centre, {602, 160}, {0.95f, 0.93f, 1, 1});
        Text("Letter", sheet, centre + glm::vec2(-220, 0), {80, 80}, letters[i], 48, c_Accent);
        Text("Option", sheet, centre + glm::vec2(40, 0), {440, 80}, entry["Options"][i].get<std::string>(), 40,
             {0.14f, 0.14f, 0.23f, 1}, Platform::HorizontalAlignment::Left);
    }
}

TEST_F(PanelSampleFixture, QuizSample)
{
    ASSERT_NE(Start(SayLine("Nerith", "卷子发下来了。")), nullptr);
    const std::shared_ptr<Oskelt::ExerciseData> quiz = Oskelt::ExerciseDataObject::Load("Demo");
    ASSERT_NE(quiz, nullptr);
    Oskelt::ExerciseManager* panel = Oskelt::ExerciseManager::Instance();
    panel->StartExercise(*quiz, [](int) {}, 0);
    Run(0.2);

    std::ifstream file(std::string(OSKELT_ASSET_DIR) + "/ArtManifest/Panels.json");
    std::stringstream text;
    text << file.rdbuf();
    const Platform::Json manifest = Platform::ParseJson(text.str());
    Platform::GameObject* sheet = FindObject("GameplayCanvas/ExercisePanel/Question");
    ASSERT_NE(sheet, nullptr);
    WriteSheet(&sheet->GetTransform(), manifest["Pictures"][0]);
    // The markers stay over the sheet's writing.
    for (const char* marker : {"ChoiceLine", "Answer"})
        FindObject(std::string("GameplayCanvas/ExercisePanel/Question/") + marker)
            ->GetTransform()
            .SetSiblingIndex(static_cast<int>(sheet->GetTransform().Children().size()) - 1);

    panel->ChooseAnswer(1);
    panel->Next();
    panel->ChooseAnswer(0);
    panel->Prev();
    panel->Help();
    Run(1.2);
    const auto shot = Shoot("quiz-sample.png");
    const Platform::Color32 paper = At(*shot, {-330 - 600, 40});
    EXPECT_GT(paper.R, 200) << "the question sheet";
    EXPECT_EQ(Log.Count(Platform::LogLevel::Error), 0);
}

}  // namespace
