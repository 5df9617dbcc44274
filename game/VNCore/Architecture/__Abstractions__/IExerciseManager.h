#pragma once
// The quiz panel.

#include <functional>

namespace Oskelt {

struct ExerciseData;

class IExerciseManager {
public:
    virtual ~IExerciseManager() = default;
    /// Opens the quiz; closing its result panel calls `onExerciseEnd` with the points won.
    virtual void StartExercise(const ExerciseData& exerciseData, std::function<void(int)> onExerciseEnd, int rawScore) = 0;
    /// Fades the quiz panel out and then hides it.
    virtual void ClosePanel() = 0;
};

}  // namespace Oskelt
