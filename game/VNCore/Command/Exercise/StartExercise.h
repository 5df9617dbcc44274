#pragma once
// Halts the story for a quiz; the points earned are added to the knowledge score and kept with
// the command for saved games, so a replay past the quiz counts them again without asking.

#include <memory>

#include "game/VNCore/Command/__Base__/PersistentCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct ExerciseData;

class StartExercise : public PersistentCommandBase, public CommandBase::IPreloadable, public CommandBase::IEndable {
public:
    /// The saved-data key of the points earned.
    static constexpr const char* c_ScoreKey = "score";

    /// Quiz asset "Exercise/" + name.
    Platform::NullableString ExerciseName;

    /// Loads the quiz.
    void Preload() override;
    /// Halts the story and opens the quiz with the current knowledge score. A quiz that could not
    /// be loaded is logged and passed over.
    void Execute() override;
    /// Replay only: before the saved position, counts the stored points and closes the quiz; at it,
    /// leaves the quiz open for the player.
    void End() override;
    /// The quiz's result: stores (outside a replay) and adds the points, and lets the story go on.
    void OnExerciseEnd(int score);

    /// The quiz loaded at preload (null when none could be).
    const std::shared_ptr<ExerciseData>& Data() const { return m_Data; }

    PLATFORM_RECORD_DERIVED(StartExercise, PersistentCommandBase, ExerciseName)

private:
    std::shared_ptr<ExerciseData> m_Data;
    bool m_IsWaiting = false;
};

}  // namespace Oskelt
