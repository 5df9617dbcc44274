#pragma once
// One question's outcome, handed from the quiz panel to the result panel.

namespace Oskelt {

struct ExerciseResult {
    /// The question's points.
    int Score = 0;
    /// Answered.
    bool IsDo = false;
    /// Answered with the right answer.
    bool IsRight = false;
};

}  // namespace Oskelt
