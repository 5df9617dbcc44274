/*
 * Runs a quiz as a halt in the script. Preload fetches the data, and Execute blocks the story and
 * opens the panel. The score then arrives either from the panel's callback or, in a replay, from
 * End reading the saved value. Both routes meet in OnExerciseEnd, where m_IsWaiting lets only the
 * first one count.
 */
#include "game/VNCore/Command/Exercise/StartExercise.h"

#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IExerciseManager.h"
#include "game/VNCore/SharedData/ExerciseData.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

void StartExercise::Preload() { m_Data = ExerciseDataObject::Load(ExerciseName.ValueOrEmpty()); }

void StartExercise::Execute()
{
    // Returning before CanContinue is cleared keeps a missing quiz from halting the story.
    if (!m_Data) {
        VNCore::LogError("题目 " + ExerciseDataObject::PathOf(ExerciseName.ValueOrEmpty()) + " 无法加载，跳过");
        return;
    }
    Get<StateModel>().CanContinue = false;
    m_IsWaiting = true;
    // The panel may call back after this script was replaced: the weak handle then fails.
    std::weak_ptr<CommandBase> weak = weak_from_this();
    Get<IExerciseManager>().StartExercise(
        *m_Data,
        [weak](int score) {
            if (auto self = std::static_pointer_cast<StartExercise>(weak.lock()))
                self->OnExerciseEnd(score);
        },
        Get<KnowledgeScoreModel>().Score);
}

void StartExercise::OnExerciseEnd(int score)
{
    // Points count once per Execute, however often the panel reports.
    if (!m_IsWaiting)
        return;
    m_IsWaiting = false;
    VNCore::Log("做题结束");
    StateModel& state = Get<StateModel>();
    // While loading, the score is not written back; End has just read it from the same key.
    if (!state.IsLoading)
        SaveData(c_ScoreKey, Platform::FormatInt(score));
    Get<KnowledgeScoreModel>().Score += score;
    state.CanContinue = true;
}

void StartExercise::End()
{
    StateModel& state = Get<StateModel>();
    // Nothing is counted here, so CanContinue stays false until the panel reports.
    if (state.IsLoading && state.LoadTargetIndex == Index)
        return;
    const Platform::NullableString stored = GetData(c_ScoreKey);
    if (stored.IsNull())
        return;
    VNCore::Log(stored.Value());
    const std::optional<int> score = Platform::ParseInt(stored.Value());
    if (!score) {
        VNCore::LogError("题目 " + ExerciseName.ValueOrEmpty() + " 的存档分数无法读取：" + stored.Value());
        return;
    }
    // Scoring first clears m_IsWaiting, so a report arriving during or after ClosePanel adds
    // nothing.
    OnExerciseEnd(*score);
    Get<IExerciseManager>().ClosePanel();
}

}  // namespace Oskelt
