// The quiz panels in the gameplay scene: answers and their markers, navigation, help played in
// the quiz's own dialog box, the result's texts, dots and summaries with a fixed random source,
// and the result's close button that reports the points once.

#include <gtest/gtest.h>

#include "game/UI/Scene/GameplayScene/DialogBoxController.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseHelpController.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultController.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/Utils/ButtonEx.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

using namespace GameplayTest;

namespace {

using Oskelt::ExerciseData;
using Oskelt::ExerciseManager;
using Oskelt::ExerciseResult;
using Oskelt::ExerciseResultController;

Oskelt::ExerciseDialogue Line(const std::string& name, const std::string& text)
{
    Oskelt::ExerciseDialogue line;
    line.Name = name;
    line.Description = text;
    return line;
}

// Three questions: the first with two help sets, the second without help, the third with only
// two choice-line markers.
ExerciseData MakeQuiz()
{
    // Scores are 10, 20 and 30 and the right answers are A, B and C, so a total tells which
    // questions were answered correctly.
    ExerciseData quiz;
    quiz.EnterDialogue = {Line("Nerith", "开始答题。")};
    for (int i = 0; i < 3; ++i) {
        Oskelt::QuestionData question;
        question.QuestionSprite = "Exercise/测试/第" + std::to_string(i + 1) + "题";
        question.Score = 10 * (i + 1);
        question.CorrectAnswerIndex = i;
        question.AnswerPos = {500, 300};
        const int markers = i == 2 ? 2 : 4;
        // Markers fill a grid two wide, left to right and then down: k = 0 is (-300, -100), k = 1
        // is (300, -100), k = 3 is (300, -300).
        for (int k = 0; k < markers; ++k)
            question.ChoiceLinePos.push_back({-300.0f + 600.0f * static_cast<float>(k % 2), -100.0f - 200.0f * static_cast<float>(k / 2)});
        if (i == 0) {
            question.HelpInfos.resize(2);
            question.HelpInfos[0].Dialogues = {Line("Nerith", "第一条提示。"), Line("Nerith", "还有第二句。")};
            question.HelpInfos[1].Dialogues = {Line("Nerith", "最后的提示。")};
        }
        quiz.Questions.push_back(question);
    }
    return quiz;
}

// Finds the quiz and its result panel in a running gameplay scene and records the points reported
// back. Tests call the managers directly instead of clicking buttons.
class ExercisePanelTest : public GameplayFixture {
protected:
    // The script must be added before StartWith names it. A failed ASSERT here keeps the test body
    // from running with null pointers.
    void SetUp() override
    {
        AddScript("S", SayLine("Nerith", "上课了。"));
        StartWith("S");
        Quiz = ExerciseManager::Instance();
        ASSERT_NE(Quiz, nullptr);
        Result = FindObject("GameplayCanvas/ExerciseResult")->GetComponent<ExerciseResultController>();
        ASSERT_NE(Result, nullptr);
        // Pick is read at each call, so a test can change it after set-up. A set too short for it
        // falls back to its first text: Pick 1 with one text gives index 0.
        Result->SetRandomSource([this](int count) { return Pick < count ? Pick : 0; });
    }
    void Open(const ExerciseData& quiz, int rawScore = 5)
    {
        // rawScore is the score held before the quiz. The callback stores each report, so the size
        // of Reports also tells how often it ran.
        Quiz->StartExercise(quiz, [this](int points) { Reports.push_back(points); }, rawScore);
        Frame();
    }
    Platform::GameObject* Part(const std::string& name) { return FindObject("GameplayCanvas/ExercisePanel/" + name); }
    Platform::Image* QuestionPart(const std::string& name)
    {
        // Returns the Image because a marker is hidden by disabling that component, while buttons
        // and panels are hidden by deactivating their object.
        return Part("Question/" + name)->GetComponent<Platform::Image>();
    }
    Oskelt::DialogBoxController* HelpBox()
    {
        return Part("ExerciseHelp/ExerciseDialogBox")->GetComponent<Oskelt::DialogBoxController>();
    }
    std::string ProgressText() { return Part("Progress")->GetComponent<Platform::Text>()->GetText(); }
    std::string ResultText(const std::string& name)
    {
        return FindObject("GameplayCanvas/ExerciseResult/Card/" + name)->GetComponent<Platform::Text>()->GetText();
    }

    ExerciseManager* Quiz = nullptr;
    ExerciseResultController* Result = nullptr;
    std::vector<int> Reports;
    int Pick = 0;
};

TEST_F(ExercisePanelTest, AnAnswerPlacesBothMarkersSelectsItsButtonAndCountsOnce)
{
    Open(MakeQuiz());
    EXPECT_TRUE(FindObject("GameplayCanvas/ExercisePanel")->ActiveSelf());
    EXPECT_EQ(ProgressText(), "0/3");
    EXPECT_FALSE(QuestionPart("Answer")->IsEnabled());
    EXPECT_FALSE(QuestionPart("ChoiceLine")->IsEnabled());

    // Answer D is index 3. The Answer marker goes to the question's AnswerPos, the choice line to
    // ChoiceLinePos[3], which is (300, -300).
    Quiz->ChooseAnswer(3);
    EXPECT_EQ(ProgressText(), "1/3");
    EXPECT_TRUE(QuestionPart("Answer")->IsEnabled());
    EXPECT_EQ(QuestionPart("Answer")->GetRectTransform()->AnchoredPosition(), glm::vec2(500, 300));
    EXPECT_EQ(QuestionPart("ChoiceLine")->GetRectTransform()->AnchoredPosition(), glm::vec2(300, -300));
    EXPECT_TRUE(Part("ChoiceD")->GetComponent<Oskelt::ButtonEx>()->IsSelected());

    // Changing the answer must move the choice line to entry 0 and drop D's selection; progress
    // counts answered questions, not choices made.
    Quiz->ChooseAnswer(0);
    EXPECT_EQ(ProgressText(), "1/3") << "a changed answer is still one answer";
    EXPECT_EQ(QuestionPart("ChoiceLine")->GetRectTransform()->AnchoredPosition(), glm::vec2(-300, -100));
    EXPECT_TRUE(Part("ChoiceA")->GetComponent<Oskelt::ButtonEx>()->IsSelected());
    EXPECT_FALSE(Part("ChoiceD")->GetComponent<Oskelt::ButtonEx>()->IsSelected());
    const auto dots = Quiz->Dots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0]->GetColor(), ExerciseManager::c_AnsweredColor);
    EXPECT_EQ(dots[1]->GetColor(), ExerciseManager::c_UnansweredColor);
    EXPECT_FLOAT_EQ(dots[2]->GetTransform().LocalPosition().x, 60);
}

TEST_F(ExercisePanelTest, PreviousAndNextAreHiddenAtTheEndsAndAOneQuestionQuizShowsNeither)
{
    Open(MakeQuiz());
    EXPECT_FALSE(Part("PrevButton")->ActiveSelf());
    EXPECT_TRUE(Part("NextButton")->ActiveSelf());
    Quiz->Next();
    Quiz->Next();
    Quiz->Next();  // already on the last
    EXPECT_EQ(Quiz->NowQuestionIndex(), 2);
    EXPECT_TRUE(Part("PrevButton")->ActiveSelf());
    EXPECT_FALSE(Part("NextButton")->ActiveSelf());

    ExerciseData one = MakeQuiz();
    one.Questions.resize(1);
    // Opened over the longer quiz while it stands on its last question, index 2. The position has
    // to start again at 0, as that index does not exist in a quiz of one.
    Open(one);
    EXPECT_FALSE(Part("PrevButton")->ActiveSelf());
    EXPECT_FALSE(Part("NextButton")->ActiveSelf());
    EXPECT_EQ(Quiz->Dots().size(), 3u) << "the pool keeps its dots";
    // The pool's size says nothing about the quiz on show, so the active dots are counted instead.
    int shown = 0;
    for (Platform::Image* dot : Quiz->Dots())
        shown += dot->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one dot per question of the quiz shown";
}

TEST_F(ExercisePanelTest, HelpPlaysItsSetsInOrderThenTheLastAgainAndAClickFinishesATypingLine)
{
    ExerciseData quiz = MakeQuiz();
    // Without an opening dialogue the help panel starts closed, and the first thing it shows comes
    // from Help().
    quiz.EnterDialogue.clear();
    Open(quiz);
    Platform::GameObject* help = Part("ExerciseHelp");
    EXPECT_FALSE(help->ActiveSelf()) << "no opening dialogue";

    Quiz->Help();
    EXPECT_TRUE(help->ActiveSelf());
    EXPECT_EQ(HelpBox()->NameText->GetText(), "Nerith");
    // The text is complete as soon as the line starts; typing only changes how much of it is
    // visible. Comparing text therefore does not tell whether a line has finished.
    EXPECT_EQ(HelpBox()->ContentText->GetText(), "第一条提示。");
    auto* player = help->GetComponent<Oskelt::ExerciseHelpController>();
    Frame();
    player->NextLine();  // still typing: finishes the line
    EXPECT_EQ(player->CurrentIndex(), 1);
    player->NextLine();
    EXPECT_EQ(HelpBox()->ContentText->GetText(), "还有第二句。");
    // Lets the second line finish typing. Otherwise the next call would only complete it and the
    // help would stay open.
    Run(1);
    player->NextLine();
    EXPECT_FALSE(help->ActiveSelf()) << "the last line closes the help";

    Quiz->Help();
    EXPECT_EQ(HelpBox()->ContentText->GetText(), "最后的提示。");
    // Asked again while the last set is still open: there is no third set, so the second starts
    // over.
    Quiz->Help();
    EXPECT_EQ(HelpBox()->ContentText->GetText(), "最后的提示。") << "the last set repeats";
}

TEST_F(ExercisePanelTest, DataFaultsAreLoggedAndLeaveThePanelWorking)
{
    Open(MakeQuiz());
    Quiz->Next();  // the question without help
    Quiz->Help();
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Warning, "has no help"));
    Quiz->Next();  // the question with two markers
    // Index 3 lies beyond the two markers. Only the choice line is left out; the answer itself
    // still counts and its own marker is placed.
    Quiz->ChooseAnswer(3);
    EXPECT_FALSE(QuestionPart("ChoiceLine")->IsEnabled()) << "no marker position for answer D";
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Warning, "no choice-line position"));
    EXPECT_TRUE(QuestionPart("Answer")->IsEnabled());
    EXPECT_EQ(ProgressText(), "1/3");

    ExerciseResultController::SceneData bare;
    // A separate component takes the empty data, so the scene's result panel keeps its texts.
    auto* spare = FindObject("GameplayCanvas")->AddComponent<ExerciseResultController>();
    spare->SetSceneData(std::move(bare));
    EXPECT_EQ(spare->RandomGet({}), "") << "an empty text set shows nothing";
}

TEST_F(ExercisePanelTest, TheResultShowsRightAnswersScoresDotsAndOneSummaryOfTheFirstOutcomeThatApplies)
{
    Open(MakeQuiz(), 7);
    Quiz->ChooseAnswer(0);  // right, 10 points
    Quiz->Next();
    // The right answer here is index 1. The third question is left unanswered, so the result holds
    // one question of each outcome.
    Quiz->ChooseAnswer(0);  // wrong
    Quiz->Submit();
    // The result is read only after a frame has run since Submit.
    Frame();
    EXPECT_TRUE(FindObject("GameplayCanvas/ExerciseResult")->ActiveSelf());
    EXPECT_EQ(ResultText("Result"), "1<size=10> </size><size=40>/3</size>");
    EXPECT_EQ(ResultText("ScoreOld"), "7");
    // The old score plus the points earned: 7 + 10 = 17.
    EXPECT_EQ(ResultText("ScoreNew"), "17");
    const auto dots = Result->Dots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0]->GetColor(), ExerciseResultController::c_RightColor);
    EXPECT_EQ(dots[1]->GetColor(), ExerciseResultController::c_WrongColor);
    EXPECT_EQ(dots[2]->GetColor(), ExerciseResultController::c_NoDoColor);

    // Summaries, with the random source picking the second text of each set.
    Pick = 1;
    struct Case {
        // Undo counts unanswered questions; the wrong ones are what remains, Total − Right − Undo.
        int Right, Undo, Total;
        std::string Expected;
    };
    // Returns a copy, so the expected strings outlive the later move of data into the component.
    const auto second = [](const std::vector<std::string>& texts) { return texts.size() > 1 ? texts[1] : texts[0]; };
    using namespace Oskelt;
    ExerciseResultController::SceneData data;
    data.AllRightSummary = {"全对1", "全对2"};
    data.AllNoDoSummary = {"白卷1", "白卷2"};
    data.NoDoSummary = {"空题1", "空题2"};
    data.AllWrongSummary = {"全错1", "全错2"};
    data.OthersSummary = {"其他1", "其他2"};
    auto* texts = FindObject("GameplayCanvas")->AddComponent<ExerciseResultController>();
    // The source belongs to one component, so this new one needs its own.
    texts->SetRandomSource([this](int count) { return Pick < count ? Pick : 0; });
    // The order of the checks shows where outcomes overlap. {0, 1, 5} has nothing right but one
    // question undone, and the undone text wins over the all-wrong one. {0, 0, 0} is both all
    // right and all undone, and all right wins.
    const Case cases[] = {
        {5, 0, 5, second(data.AllRightSummary)},  {0, 5, 5, second(data.AllNoDoSummary)},
        {4, 1, 5, second(data.NoDoSummary)},      {0, 1, 5, second(data.NoDoSummary)},
        {2, 0, 5, second(data.OthersSummary)},    {0, 0, 5, second(data.AllWrongSummary)},
        {0, 0, 0, second(data.AllRightSummary)},
    };
    // Comes after the cases are built, since they read their texts from data.
    texts->SetSceneData(std::move(data));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(texts->GetSummary(c.Right, c.Undo, c.Total), c.Expected);
    }
}

TEST_F(ExercisePanelTest, SubmitAndTheResultsCloseButtonEachActOnce)
{
    Open(MakeQuiz());
    Quiz->ChooseAnswer(0);
    Quiz->Submit();
    Quiz->Submit();
    Frame();
    Result->Close();
    Result->Close();  // a second press during the fade
    // Long enough for the closing fade to end; the report, the hidden panels and the released
    // capture are checked after it.
    Run(1);
    ASSERT_EQ(Reports.size(), 1u);
    // The report holds only the points earned in the quiz, 10, not the new total of 15 with the
    // starting 5.
    EXPECT_EQ(Reports[0], 10);
    EXPECT_FALSE(FindObject("GameplayCanvas/ExerciseResult")->ActiveSelf());
    EXPECT_EQ(Result->BlurTexture(), nullptr) << "the capture goes back with the panel";
    EXPECT_FALSE(FindObject("GameplayCanvas/ExercisePanel")->ActiveSelf());
}

TEST_F(ExercisePanelTest, SubmittingNothingScoresNothingWithEveryDotGrey)
{
    Open(MakeQuiz());
    Quiz->Submit();
    Frame();
    // The starting score of 5 is not part of TotalScore.
    EXPECT_EQ(Result->TotalScore, 0);
    for (Platform::Image* dot : Result->Dots())
        EXPECT_EQ(dot->GetColor(), ExerciseResultController::c_NoDoColor);
    // Only checked for being present, as the wording comes from the scene's own data.
    EXPECT_FALSE(ResultText("Summary").empty());
    EXPECT_FALSE(ResultText("Tips").empty());
}

}  // namespace

namespace {

TEST_F(ExercisePanelTest, HelpAskedWhileTheOpeningLineTypesShowsItsOwnFirstLineAtOnce)
{
    Open(MakeQuiz());
    EXPECT_EQ(HelpBox()->ContentText->GetText(), "开始答题。");
    // Help replaces the line being typed, unlike NextLine, which would first finish it. The exact
    // match also shows that the opening text was cleared, not added to.
    Quiz->Help();
    EXPECT_EQ(HelpBox()->ContentText->GetText(), "第一条提示。");
}

}  // namespace
