/*
 * Adds up a finished quiz, shows it on the result card and reports the points won when the card is
 * closed. ShowResult keeps the callback and the total, and switches the panel on, which through
 * OnEnable starts the capture of the blurred backdrop. Close takes the callback out, calls it with
 * the total and starts the fade-out, at whose end the backdrop is released. The texts come from
 * sets in the scene data, picked through a replaceable random function.
 */
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResultController.h"

#include <random>

#include "game/UI/Scene/GameplayScene/BlurredScreenCapture.h"
#include "game/UI/Scene/GameplayScene/PanelWidgets.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Routine.h"
#include "platform/Strings/Numbers.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/Text.h"
#include "platform/UI/UiTweens.h"

namespace Oskelt {

namespace {

constexpr float c_FadeTime = 0.5f;

// The generator is static, so it is seeded once and goes on from call to call. Both bounds of the
// distribution are included, hence count - 1: a count of 4 gives 0 to 3. The count must be at
// least 1, which RandomGet ensures.
int UniformIndex(int count)
{
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

}  // namespace

const Platform::Color ExerciseResultController::c_RightColor{0.39f, 0.14f, 1, 1};
const Platform::Color ExerciseResultController::c_WrongColor{0.49f, 0.14f, 0.13f, 1};
const Platform::Color ExerciseResultController::c_NoDoColor{0.6f, 0.6f, 0.6f, 1};

ExerciseResultController::ExerciseResultController() : m_Random(UniformIndex) {}

ExerciseResultController::~ExerciseResultController() = default;

// The pool needs the template and the root from this data, so it is made here and not in Awake.
void ExerciseResultController::SetSceneData(SceneData data)
{
    m_Data = std::move(data);
    if (m_Data.Dot)
        m_ProgressDotPool = std::make_unique<Ostrel<Platform::Image>>(m_Data.Dot, m_Data.DotRoot.Get());
}

void ExerciseResultController::Awake()
{
    if (m_Wired || !m_Data.CloseButton)
        return;
    m_Wired = true;
    const Platform::Ref<ExerciseResultController> self(this);
    m_Data.CloseButton->OnClick.Subscribe([self] {
        if (self)
            self->Close();
    });
}

void ExerciseResultController::OnEnable()
{
    // Runs each time the panel is switched on, so every result gets a fresh backdrop. The texture
    // is held in m_BlurRT until ClosePanel or OnDestroy releases it.
    StartRoutine(BlurredScreenCapture::CaptureAtEndOfFrame(Platform::Ref<Platform::Component>(this), m_BlurRT, m_Data.BlurImage));
}

void ExerciseResultController::OnDestroy() { BlurredScreenCapture::Release(m_BlurRT, m_Data.BlurImage.Get()); }

void ExerciseResultController::ShowResult(const std::vector<ExerciseResult>& result, std::function<void(int)> onExerciseEnd,
                                          int rawScore)
{
    int right = 0;
    int undo = 0;
    // Reset because the panel is reused; the points of the last quiz would otherwise be added
    // again.
    TotalScore = 0;
    for (const ExerciseResult& item : result) {
        // Only right answers score. With a right, a wrong and an unanswered question of 5 points
        // each, right is 1, undo is 1 and TotalScore is 5; a raw score of 10 is then shown as
        // going from 10 to 15.
        if (item.IsRight) {
            ++right;
            TotalScore += item.Score;
        }
        if (!item.IsDo)
            ++undo;
    }
    const int total = static_cast<int>(result.size());

    // Kept until Close, so the points are reported when the player leaves the card, not when it
    // opens.
    m_OnExerciseEnd = std::move(onExerciseEnd);
    if (Platform::CanvasGroup* group = m_Data.CanvasGroup.Get()) {
        Platform::Tweens::KillTarget(*group);
        group->SetAlpha(0);
        Platform::UiTweens::Fade(*group, 1, c_FadeTime);
    }
    if (m_Data.ObjectCache)
        m_Data.ObjectCache->SetActive(true);

    if (m_Data.TipsText)
        m_Data.TipsText->SetText(RandomGet(m_Data.Tips));
    if (m_Data.ResultText)
        m_Data.ResultText->SetText(Platform::FormatInt(right) + "<size=10> </size><size=40>/" + Platform::FormatInt(total) +
                                   "</size>");
    if (m_Data.ScoreOldText)
        m_Data.ScoreOldText->SetText(Platform::FormatInt(rawScore));
    if (m_Data.ScoreNewText)
        m_Data.ScoreNewText->SetText(Platform::FormatInt(rawScore + TotalScore));
    if (m_Data.SummaryText)
        m_Data.SummaryText->SetText(GetSummary(right, undo, total));

    if (!m_ProgressDotPool)
        return;
    for (int i = 0; i < total; ++i) {
        const ExerciseResult& item = result[static_cast<std::size_t>(i)];
        Platform::Image* dot = m_ProgressDotPool->GetObject();
        dot->GetTransform().SetLocalPosition({c_DotSpacing * static_cast<float>(i), 0, 0});
        // IsRight is tested first, then IsDo tells a wrong answer from a missing one.
        dot->SetColor(item.IsRight ? c_RightColor : item.IsDo ? c_WrongColor : c_NoDoColor);
    }
    m_ProgressDotPool->OnUpdate();
}

// The order of the tests decides. Of five questions, three right and two left out gives the NoDo
// set, because undo is tested before right; two right and none left out gives the Others set, and
// none right with all answered gives the AllWrong set.
std::string ExerciseResultController::GetSummary(int right, int undo, int total)
{
    if (right == total)
        return RandomGet(m_Data.AllRightSummary);
    if (undo == total)
        return RandomGet(m_Data.AllNoDoSummary);
    if (undo > 0)
        return RandomGet(m_Data.NoDoSummary);
    if (right > 0)
        return RandomGet(m_Data.OthersSummary);
    return RandomGet(m_Data.AllWrongSummary);
}

std::string ExerciseResultController::RandomGet(const std::vector<std::string>& target)
{
    if (target.empty()) {
        Platform::Log::Warning("ExerciseResultController: a text set is empty; nothing is shown");
        return "";
    }
    const int count = static_cast<int>(target.size());
    // Without a random function the first entry is taken, and an index outside the set falls back
    // to it too, so a replaced function can't cause a read past the end.
    int index = m_Random ? m_Random(count) : 0;
    if (index < 0 || index >= count)
        index = 0;
    return target[static_cast<std::size_t>(index)];
}

void ExerciseResultController::Close()
{
    // One report per result: a second press during the fade must not add the points again.
    std::function<void(int)> report = std::move(m_OnExerciseEnd);
    // A moved-from std::function is left in an unspecified state, so it is cleared explicitly for
    // the test on the next press.
    m_OnExerciseEnd = nullptr;
    if (!report)
        return;
    // Passes only the points won in this quiz; the raw score was used just for display.
    report(TotalScore);
    ClosePanel();
}

void ExerciseResultController::ClosePanel()
{
    const Platform::Ref<ExerciseResultController> self(this);
    // The backdrop is released at the end of the fade, not before, as it is still visible until
    // then. The panel may be gone by that time, so the reference is tested first.
    PanelWidgets::FadeOutThenHide(m_Data.CanvasGroup.Get(), m_Data.ObjectCache.Get(), c_FadeTime, [self] {
        if (self)
            BlurredScreenCapture::Release(self->m_BlurRT, self->m_Data.BlurImage.Get());
    });
}

std::vector<Platform::Image*> ExerciseResultController::Dots() const
{
    return m_ProgressDotPool ? m_ProgressDotPool->Items() : std::vector<Platform::Image*>{};
}

}  // namespace Oskelt
