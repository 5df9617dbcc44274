#pragma once
// The quiz result over a blurred picture of the game: right answers out of all, the knowledge
// score before and after, a random tip and a random summary for the outcome, and one dot per
// question. Its close button reports the points to the quiz command once and fades the panel out.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Plugins/Ostrel/Ostrel.h"
#include "game/UI/Scene/GameplayScene/Exercise/ExerciseResult.h"
#include "platform/Core/Color.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class Text;
class Transform;
}  // namespace Platform

namespace Oskelt {

class ExerciseResultController : public Platform::Component {
public:
    /// Makes one dot under the given parent.
    using DotTemplate = std::function<Platform::Image*(Platform::Transform* parent)>;
    /// Picks an index from 0 to count − 1 (uniform in the game; fixed in tests).
    using RandomSource = std::function<int(int count)>;

    /// Dot colours: right, answered but wrong, not answered.
    static const Platform::Color c_RightColor;
    static const Platform::Color c_WrongColor;
    static const Platform::Color c_NoDoColor;
    /// Distance between two dots.
    static constexpr float c_DotSpacing = 30;

    /// What the scene gives the panel.
    struct SceneData {
        Platform::Ref<Platform::CanvasGroup> CanvasGroup;
        Platform::Ref<Platform::GameObject> ObjectCache;
        Platform::Ref<Platform::RawImage> BlurImage;
        Platform::Ref<Platform::Button> CloseButton;
        Platform::Ref<Platform::Text> ResultText;
        Platform::Ref<Platform::Text> ScoreOldText;
        Platform::Ref<Platform::Text> ScoreNewText;
        Platform::Ref<Platform::Text> TipsText;
        Platform::Ref<Platform::Text> SummaryText;
        Platform::Ref<Platform::Transform> DotRoot;
        DotTemplate Dot;
        std::vector<std::string> Tips;
        std::vector<std::string> AllRightSummary;
        std::vector<std::string> AllNoDoSummary;
        std::vector<std::string> NoDoSummary;
        std::vector<std::string> AllWrongSummary;
        std::vector<std::string> OthersSummary;
    };

    ExerciseResultController();
    ~ExerciseResultController() override;

    /// Hands the panel its parts and texts; makes the dot pool.
    void SetSceneData(SceneData data);
    /// Replaces the random source (tests).
    void SetRandomSource(RandomSource random) { m_Random = std::move(random); }

    /// Shows the outcome of `result`; closing the panel calls `onExerciseEnd` with the points.
    void ShowResult(const std::vector<ExerciseResult>& result, std::function<void(int)> onExerciseEnd, int rawScore);
    /// The summary for the outcome, from the first set that applies.
    std::string GetSummary(int right, int undo, int total);
    /// A random element of `target`; "" (logged) for an empty set.
    std::string RandomGet(const std::vector<std::string>& target);
    /// The close button: reports the points (once per ShowResult) and fades out.
    void Close();
    /// Fades the panel out, then hides it and gives the blurred capture back.
    void ClosePanel();

    /// Points earned in the quiz shown.
    int TotalScore = 0;
    /// The dots made so far (tests).
    std::vector<Platform::Image*> Dots() const;
    /// The blurred capture held (null when none).
    const std::shared_ptr<Platform::RenderTexture>& BlurTexture() const { return m_BlurRT; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    SceneData m_Data;
    std::unique_ptr<Ostrel<Platform::Image>> m_ProgressDotPool;
    std::function<void(int)> m_OnExerciseEnd;
    std::shared_ptr<Platform::RenderTexture> m_BlurRT;
    RandomSource m_Random;
    bool m_Wired = false;
};

}  // namespace Oskelt
