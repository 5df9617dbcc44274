#pragma once
// The quiz panel: one question at a time as a picture with answer buttons, the chosen answer's
// markers on the picture, a progress dot per question, previous and next, help played in the
// quiz's own dialog box, and submit, which scores the answers and hands them to the result panel.
// The quiz files are data: a question without help, or with fewer markers than answer buttons,
// is logged and shown without what it lacks.

#include <functional>
#include <memory>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResult.h"
#include "game/Utils/ComponentSingleton.h"
#include "game/VNCore/Architecture/__Abstractions__/IExerciseManager.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/Core/Color.h"
#include "platform/Core/Object.h"

namespace Platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Platform

namespace Oskelt {

class ButtonEx;
class ExerciseHelpController;
class ExerciseResultController;

class ExerciseManager : public ComponentSingleton<ExerciseManager>, public IExerciseManager {
public:
    /// Makes one progress dot under the given parent.
    using DotTemplate = std::function<Platform::Image*(Platform::Transform* parent)>;

    /// Dot colours: answered, not answered.
    static const Platform::Color c_AnsweredColor;
    static const Platform::Color c_UnansweredColor;
    /// Distance between two dots.
    static constexpr float c_DotSpacing = 30;

    /// The player's state of one question.
    struct RuntimeQuestionData {
        /// The chosen answer; −1: not answered.
        int Answer = -1;
        /// The help set the next press plays.
        int HelpIndex = 0;
    };

    /// What the scene gives the panel.
    struct SceneData {
        Platform::Ref<Platform::GameObject> ObjectCache;
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        Platform::Ref<ExerciseHelpController> HelpController;
        Platform::Ref<ExerciseResultController> ResultController;
        Platform::Ref<Platform::Text> ProgressText;
        Platform::Ref<Platform::Image> QuestionImage;
        Platform::Ref<Platform::Image> AnswerImage;
        Platform::Ref<Platform::Image> ChoiceLineImage;
        Platform::Ref<Platform::Image> ShadowImage;
        Platform::Ref<Platform::Button> PrevButton;
        Platform::Ref<Platform::Button> NextButton;
        Platform::Ref<Platform::Button> HelpButton;
        Platform::Ref<Platform::Button> SubmitButton;
        std::vector<Platform::Ref<ButtonEx>> ChoiceButtons;
        std::vector<std::shared_ptr<Platform::Sprite>> AnswerSprites;
        Platform::Ref<Platform::Transform> ProgressDotRoot;
        DotTemplate Dot;
    };

    ExerciseManager();
    ~ExerciseManager() override;

    /// Hands the panel its parts; call before it wakes.
    void SetSceneData(SceneData data) { m_Data = std::move(data); }

    void StartExercise(const ExerciseData& exerciseData, std::function<void(int)> onExerciseEnd, int rawScore) override;
    void ClosePanel() override;
    /// Redraws the question and the progress.
    void RefreshUI();

    /// Answer button `index`: the current question's answer becomes `index`.
    void ChooseAnswer(int index);
    /// Previous question (nothing on the first).
    void Prev();
    /// Next question (nothing on the last).
    void Next();
    /// Plays the current question's next help set.
    void Help();
    /// Scores the answers and shows the result; once per quiz.
    void Submit();

    /// The question shown.
    int NowQuestionIndex() const { return m_NowQuestionIndex; }
    /// The player's state per question.
    const std::vector<RuntimeQuestionData>& RuntimeData() const { return m_RuntimeData; }
    /// The results Submit would hand over now.
    std::vector<ExerciseResult> Results() const;
    /// The dots made so far (tests).
    std::vector<Platform::Image*> Dots() const;

protected:
    void OnAwake() override;

private:
    int QuestionCount() const { return static_cast<int>(m_ExerciseData.Questions.size()); }
    void ShowMarkers(const QuestionData& question, int answer);

    SceneData m_Data;
    ExerciseData m_ExerciseData;
    int m_NowQuestionIndex = 0;
    std::unique_ptr<Ostrel<Platform::Image>> m_ProgressDotPool;
    std::vector<RuntimeQuestionData> m_RuntimeData;
    std::function<void(int)> OnExerciseEnd;
    int m_RawScore = 0;
    bool m_HasSubmitted = true;
};

}  // namespace Oskelt
