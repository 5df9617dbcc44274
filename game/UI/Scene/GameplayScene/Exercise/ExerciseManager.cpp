/*
 * Runs a quiz from a copy of its data and a parallel list of the player's state, one entry per
 * question with the same index. The buttons change only that state or the current index and then
 * call RefreshUI, which redraws the panel from them. Submit turns both lists into results, passes
 * them on with the callback and the raw score kept from StartExercise, and fades the panel out.
 * The scene data has to be set before OnAwake, which wires the buttons and creates the dot pool
 * from it.
 */
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseManager.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseHelpController.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultController.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Render/Sprite.h"
#include "platform/Strings/Numbers.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

constexpr float c_FadeTime = 0.5f;

// Switches the button's whole object, so a hidden button can't be pressed either; a missing button
// is skipped.
void SetShown(const Platform::Ref<Platform::Button>& button, bool shown)
{
    if (button)
        button->GetGameObject().SetActive(shown);
}

void Place(Platform::Image& image, glm::vec2 position)
{
    if (Platform::RectTransform* rect = image.GetRectTransform())
        rect->SetAnchoredPosition(position);
}

}  // namespace

const Platform::Color ExerciseManager::c_AnsweredColor{0.39f, 0.14f, 1, 1};
const Platform::Color ExerciseManager::c_UnansweredColor{0.6f, 0.6f, 0.6f, 1};

ExerciseManager::ExerciseManager() = default;

ExerciseManager::~ExerciseManager() = default;

void ExerciseManager::OnAwake()
{
    // Each handler holds this reference and tests it before calling, instead of relying on a bare
    // pointer to the component.
    const Platform::Ref<ExerciseManager> self(this);
    const auto wire = [&self](const Platform::Ref<Platform::Button>& button, void (ExerciseManager::*action)()) {
        if (button)
            button->OnClick.Subscribe([self, action] {
                if (self)
                    ((*self).*action)();
            });
    };
    wire(m_Data.PrevButton, &ExerciseManager::Prev);
    wire(m_Data.NextButton, &ExerciseManager::Next);
    wire(m_Data.HelpButton, &ExerciseManager::Help);
    wire(m_Data.SubmitButton, &ExerciseManager::Submit);
    // The position in ChoiceButtons is the answer index. It is captured by value, so each button
    // keeps its own number; an empty slot is skipped without shifting the later ones.
    for (std::size_t i = 0; i < m_Data.ChoiceButtons.size(); ++i)
        if (ButtonEx* button = m_Data.ChoiceButtons[i].Get())
            button->OnClick.Subscribe([self, i] {
                if (self)
                    self->ChooseAnswer(static_cast<int>(i));
            });
    // Without a dot template there is no pool, and the progress is shown by the text alone.
    if (m_Data.Dot)
        m_ProgressDotPool = std::make_unique<Ostrel<Platform::Image>>(m_Data.Dot, m_Data.ProgressDotRoot.Get());
}

void ExerciseManager::StartExercise(const ExerciseData& exerciseData, std::function<void(int)> onExerciseEnd, int rawScore)
{
    m_ExerciseData = exerciseData;
    OnExerciseEnd = std::move(onExerciseEnd);
    m_RawScore = rawScore;
    // Fresh entries replace those of the last quiz: answer -1 and help set 0 for each question.
    // The list must stay as long as Questions, because the other methods index both with the same
    // number.
    m_RuntimeData.assign(m_ExerciseData.Questions.size(), RuntimeQuestionData{});
    m_NowQuestionIndex = 0;
    // The flag starts out true, so Submit does nothing until a quiz has been started here.
    m_HasSubmitted = false;
    if (m_ExerciseData.Questions.empty())
        Platform::Log::Error("ExerciseManager: the quiz has no questions; only submit is left");

    if (Platform::CanvasGroup* group = m_Data.CanvasGroup.Get()) {
        // Stops a fade still running on the group, such as one from closing the last quiz, before
        // the new one starts from 0; otherwise two tweens would set the same alpha.
        Platform::Tweens::KillTarget(*group);
        group->SetAlpha(0);
        Platform::UiTweens::Fade(*group, 1, c_FadeTime);
    }
    if (m_Data.ObjectCache)
        m_Data.ObjectCache->SetActive(true);
    RefreshUI();
    // Comes after the panel is switched on and drawn, so the first question already stands there
    // when the opening dialogue starts.
    if (!m_ExerciseData.EnterDialogue.empty() && m_Data.HelpController)
        m_Data.HelpController->StartPlay(m_ExerciseData.EnterDialogue);
}

// Rebuilds everything from the state, so it can be called after any change and as often as needed.
// The order matters only for the empty quiz, which must return before a question is read.
void ExerciseManager::RefreshUI()
{
    const int count = QuestionCount();
    int answered = 0;
    if (m_ProgressDotPool) {
        for (int i = 0; i < count; ++i) {
            Platform::Image* dot = m_ProgressDotPool->GetObject();
            // Dots run to the right from the root: with a spacing of 30 the third question's dot
            // (i = 2) stands at x = 60.
            dot->GetTransform().SetLocalPosition({c_DotSpacing * static_cast<float>(i), 0, 0});
            const bool done = m_RuntimeData[static_cast<std::size_t>(i)].Answer != -1;
            dot->SetColor(done ? c_AnsweredColor : c_UnansweredColor);
        }
        // Called once, after the dots for all questions have been taken from the pool.
        m_ProgressDotPool->OnUpdate();
    }
    // Counted apart from the dots so that the text is right even when there is no pool.
    for (const RuntimeQuestionData& data : m_RuntimeData)
        if (data.Answer != -1)
            ++answered;
    if (m_Data.ProgressText)
        m_Data.ProgressText->SetText(Platform::FormatInt(answered) + "/" + Platform::FormatInt(count));

    if (count == 0) {
        // With no question to index, the answer -1 switches both markers off, and ShowMarkers
        // never looks into the empty question.
        ShowMarkers(QuestionData{}, -1);
        SetShown(m_Data.PrevButton, false);
        SetShown(m_Data.NextButton, false);
        return;
    }
    const QuestionData& question = m_ExerciseData.Questions[static_cast<std::size_t>(m_NowQuestionIndex)];
    if (Platform::Image* image = m_Data.QuestionImage.Get()) {
        // A missing picture leaves the blank sheet.
        if (auto sprite = ResourcesManager::GetSprite(question.QuestionSprite.ValueOrEmpty())) {
            image->SetSprite(std::move(sprite));
            image->SetColor({1, 1, 1, 1});
            image->SetNativeSize();
        }
    }
    if (m_Data.ShadowImage)
        m_Data.ShadowImage->GetGameObject().SetActive(question.ShowShadow);
    const int answer = m_RuntimeData[static_cast<std::size_t>(m_NowQuestionIndex)].Answer;
    ShowMarkers(question, answer);
    // An unanswered question has -1, which equals no button's index, so this also clears the
    // selection left by the question shown before.
    for (std::size_t i = 0; i < m_Data.ChoiceButtons.size(); ++i)
        if (ButtonEx* button = m_Data.ChoiceButtons[i].Get())
            button->SetSelected(static_cast<int>(i) == answer);
    // Of three questions, index 0 hides Prev and index 2 hides Next; a single question hides both.
    SetShown(m_Data.PrevButton, m_NowQuestionIndex != 0);
    SetShown(m_Data.NextButton, m_NowQuestionIndex != count - 1);
}

// Puts the two markers where the chosen answer needs them. The answer mark has one position per
// question and a picture per answer; the line has a position per answer. Each marker is handled by
// itself, so data missing for one doesn't hide the other.
void ExerciseManager::ShowMarkers(const QuestionData& question, int answer)
{
    Platform::Image* mark = m_Data.AnswerImage.Get();
    Platform::Image* line = m_Data.ChoiceLineImage.Get();
    if (answer < 0) {
        if (mark != nullptr)
            mark->SetEnabled(false);
        if (line != nullptr)
            line->SetEnabled(false);
        return;
    }
    if (mark != nullptr) {
        // Answers are counted from 0: with four pictures, answer 3 has one and answer 4 switches
        // the mark off.
        const bool hasSprite = answer < static_cast<int>(m_Data.AnswerSprites.size());
        mark->SetEnabled(hasSprite);
        if (hasSprite) {
            const std::shared_ptr<Platform::Sprite>& sprite = m_Data.AnswerSprites[static_cast<std::size_t>(answer)];
            // Without its picture the marker keeps its flat colour and size.
            if (sprite) {
                mark->SetSprite(sprite);
                mark->SetColor({1, 1, 1, 1});
                mark->SetNativeSize();
            }
            Place(*mark, question.AnswerPos.ToVec2());
        }
    }
    if (line != nullptr) {
        // With two positions, answer 2 fails 2 < 2: the line is switched off, so it can't stay at
        // an earlier answer's place, and the log names the question counted from 1.
        const bool hasPosition = answer < static_cast<int>(question.ChoiceLinePos.size());
        if (!hasPosition)
            Platform::Log::Warning("ExerciseManager: question " + Platform::FormatInt(m_NowQuestionIndex + 1) +
                                   " has no choice-line position for answer " + Platform::FormatInt(answer));
        line->SetEnabled(hasPosition);
        if (hasPosition)
            Place(*line, question.ChoiceLinePos[static_cast<std::size_t>(answer)].ToVec2());
    }
}

void ExerciseManager::ChooseAnswer(int index)
{
    // Also covers a quiz without questions, where 0 >= 0 returns before the empty state list is
    // indexed.
    if (m_NowQuestionIndex >= QuestionCount() || index < 0)
        return;
    // The last choice wins: a new answer overwrites the old one, and the same one again changes
    // nothing. No choice leads back to unanswered.
    m_RuntimeData[static_cast<std::size_t>(m_NowQuestionIndex)].Answer = index;
    RefreshUI();
}

void ExerciseManager::Prev()
{
    if (m_NowQuestionIndex <= 0)
        return;
    --m_NowQuestionIndex;
    RefreshUI();
}

void ExerciseManager::Next()
{
    // Without questions the limit is -1, so index 0 returns here as well.
    if (m_NowQuestionIndex >= QuestionCount() - 1)
        return;
    ++m_NowQuestionIndex;
    RefreshUI();
}

void ExerciseManager::Help()
{
    if (m_NowQuestionIndex >= QuestionCount())
        return;
    const QuestionData& question = m_ExerciseData.Questions[static_cast<std::size_t>(m_NowQuestionIndex)];
    if (question.HelpInfos.empty()) {
        Platform::Log::Warning("ExerciseManager: question " + Platform::FormatInt(m_NowQuestionIndex + 1) + " has no help");
        return;
    }
    RuntimeQuestionData& data = m_RuntimeData[static_cast<std::size_t>(m_NowQuestionIndex)];
    const int last = static_cast<int>(question.HelpInfos.size()) - 1;
    // Steps through the help sets and then stays on the last. With two sets the presses play 0, 1,
    // 1 and so on, as HelpIndex stops at last = 1. The index belongs to the question, so leaving
    // it and coming back continues where it was.
    const ExerciseHelpData& help = question.HelpInfos[static_cast<std::size_t>(std::min(data.HelpIndex, last))];
    if (data.HelpIndex < last)
        ++data.HelpIndex;
    if (m_Data.HelpController)
        m_Data.HelpController->StartPlay(help.Dialogues);
}

std::vector<ExerciseResult> ExerciseManager::Results() const
{
    std::vector<ExerciseResult> results;
    for (std::size_t i = 0; i < m_ExerciseData.Questions.size(); ++i) {
        const QuestionData& question = m_ExerciseData.Questions[i];
        const int answer = m_RuntimeData[i].Answer;
        ExerciseResult result;
        result.IsDo = answer != -1;
        // IsDo is tested first, so an unanswered question can't count as right whatever index the
        // data gives as correct.
        result.IsRight = result.IsDo && answer == question.CorrectAnswerIndex;
        // These are the question's possible points, filled in even for a wrong answer; the result
        // panel adds up only those with IsRight.
        result.Score = question.Score;
        results.push_back(result);
    }
    return results;
}

void ExerciseManager::Submit()
{
    // One result per quiz: a second press during the fade would open the result again.
    if (m_HasSubmitted)
        return;
    m_HasSubmitted = true;
    if (m_Data.ResultController)
        m_Data.ResultController->ShowResult(Results(), OnExerciseEnd, m_RawScore);
    else
        Platform::Log::Error("ExerciseManager: no result panel");
    // The quiz fades out while the result panel fades in over it; the result list is passed on
    // before that, so nothing shown there depends on this panel staying open.
    ClosePanel();
}

void ExerciseManager::ClosePanel()
{
    PanelWidgets::FadeOutThenHide(m_Data.CanvasGroup.Get(), m_Data.ObjectCache.Get(), c_FadeTime);
}

std::vector<Platform::Image*> ExerciseManager::Dots() const
{
    return m_ProgressDotPool ? m_ProgressDotPool->Items() : std::vector<Platform::Image*>{};
}

}  // namespace Oskelt
