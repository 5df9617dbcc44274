// The quiz command against a recording quiz panel (the points added once, stored, and replayed
// by a load), and the two quizzes the episodes name, read from the game's own data.

#include <gtest/gtest.h>

#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Command/Exercise/StartExercise.h"
#include "game/VNCore/SharedData/Archive.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Fakes/EngineHarness.h"
#include "tests/game/Fakes/TestCommands.h"

namespace Oskelt {
namespace {

using TestSupport::EngineHarness;

// Runs the quiz command inside small scripts on an engine harness, and checks the quiz data on its
// own at the end. The fixture script puts a probe on each side of the quiz, so the call log shows
// whether the story has got past it. The tests play the panel's part: frames and clicks bring the
// script to the quiz, then the recorded OnEnd callback is called with points. Those points go into
// KnowledgeScoreModel, and archives taken at the quiz and after it show which parts a load replays
// and which it asks again.
std::shared_ptr<StartExercise> Quiz(const std::string& name)
{
    auto command = std::make_shared<StartExercise>();
    command->ExerciseName = name;
    return command;
}

class ExerciseCommandTest : public testing::Test {
protected:
    ExerciseCommandTest()
    {
        Engine.AddScript("Q", [](EngineHarness& engine) {
            return CommandList{TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "before"), Quiz("Demo"),
                               TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "after")};
        });
    }
    TestSupport::LogCapture Log;
    EngineHarness Engine;
};

TEST_F(ExerciseCommandTest, TheStoryWaitsForTheQuizAndItsPointsAreAddedOnce)
{
    Engine.Start("Q");
    // A score other than zero shows two things: the panel is opened with the current total (12),
    // and the reported points are added to it rather than replacing it (12 + 30 = 42).
    Engine.Core->Get<KnowledgeScoreModel>().Score = 12;
    Engine.Frame();
    Engine.ClickFrame();
    EXPECT_TRUE(Engine.Log.Contains("Exercise.StartExercise 12"));
    Engine.ClickFrame();
    EXPECT_FALSE(Engine.Log.Contains("exec after")) << "no click passes the quiz";

    // The callback is copied so that both reports go through the one given for this quiz, whatever
    // becomes of the panel's own member after the first.
    auto report = Engine.Exercise.OnEnd;
    report(30);
    report(30);  // a second report of the same quiz
    Engine.Frame();
    EXPECT_EQ(Engine.Core->Get<KnowledgeScoreModel>().Score, 42);
    EXPECT_TRUE(Engine.Log.Contains("exec after"));
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Info, "做题结束"));
}

TEST_F(ExerciseCommandTest, ALoadAfterTheQuizRestoresItsPointsAndALoadAtItOpensItAgain)
{
    Engine.Start("Q");
    Engine.Frame();
    Engine.ClickFrame();
    // Taken while the quiz is open and unanswered, so this archive has no points in it; the one
    // below is taken after 30 points were reported.
    const Archive atTheQuiz = Engine.Core->GetArchive();
    Engine.Exercise.OnEnd(30);
    Engine.Frame();
    Engine.ClickFrame();
    const Archive afterTheQuiz = Engine.Core->GetArchive();

    Engine.Log.Clear();
    Engine.Core->LoadFromArchive(&afterTheQuiz);
    Engine.Frame();
    // Nothing reports points after the load, so the 30 must come from the archive. A total of 60
    // would mean the replay had added them to the score from before the load.
    EXPECT_EQ(Engine.Core->Get<KnowledgeScoreModel>().Score, 30);
    EXPECT_TRUE(Engine.Log.Contains("Exercise.ClosePanel")) << "the replay closes the quiz it opened";
    EXPECT_TRUE(Engine.State().CanContinue) << "the player is not asked again";

    Engine.Log.Clear();
    Engine.Core->LoadFromArchive(&atTheQuiz);
    Engine.Frame();
    // The 0 shows that the 30 points earned later in this session do not leak into the earlier
    // save.
    EXPECT_TRUE(Engine.Log.Contains("Exercise.StartExercise 0"));
    EXPECT_FALSE(Engine.Log.Contains("Exercise.ClosePanel"));
    EXPECT_FALSE(Engine.State().CanContinue) << "the quiz is played again";
}

TEST_F(ExerciseCommandTest, AQuizThatCannotBeLoadedIsLoggedAndPassedOver)
{
    Engine.AddScript("M", [](EngineHarness& engine) {
        // The quiz comes first, so one frame has to fail on it and still reach the probe; a failed
        // load must not leave the story halted.
        return CommandList{Quiz("不存在的测验"), TestSupport::Make<TestSupport::ProbeCommand>(engine.Log, "after")};
    });
    Engine.Start("M");
    Engine.Frame();
    EXPECT_GE(Log.Count(Platform::LogLevel::Error), 1);
    EXPECT_FALSE(Engine.Log.Contains("Exercise.StartExercise 0"));
    EXPECT_TRUE(Engine.Log.Contains("exec after"));
}

TEST(ExerciseDataTest, TheEpisodesQuizzesAreCompleteForTheirPanel)
{
    for (const char* name : {"Demo", "EP2文综小测"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<ExerciseData> quiz = ExerciseDataObject::Load(name);
        ASSERT_NE(quiz, nullptr);
        EXPECT_FALSE(quiz->EnterDialogue.empty());
        ASSERT_GE(quiz->Questions.size(), 5u);
        for (const QuestionData& question : quiz->Questions) {
            SCOPED_TRACE(question.QuestionSprite.ValueOrEmpty());
            // A search with rfind limited to position 0 is a prefix test: for Demo the sprite path
            // must begin with "Exercise/Demo/", and any other path gives npos instead of 0.
            EXPECT_EQ(question.QuestionSprite.ValueOrEmpty().rfind(std::string("Exercise/") + name + "/", 0), 0u);
            EXPECT_EQ(question.ChoiceLinePos.size(), 4u) << "a marker for each of the four answer buttons";
            // The index counts from zero over the four answers, so 0 to 3 are valid.
            EXPECT_GE(question.CorrectAnswerIndex, 0);
            EXPECT_LT(question.CorrectAnswerIndex, 4);
            EXPECT_GT(question.Score, 0);
            ASSERT_FALSE(question.HelpInfos.empty());
            for (const ExerciseHelpData& help : question.HelpInfos)
                EXPECT_FALSE(help.Dialogues.empty());
        }
    }
}

}  // namespace
}  // namespace Oskelt
