#pragma once
// The result panel's texts: the tips, one shown at random after every quiz, and the summaries per
// outcome, one of the matching set shown at random.

#include <string>
#include <vector>

namespace Oskelt::ExerciseResultTexts {

/// Study tips.
const std::vector<std::string>& Tips();
/// Every answer right.
const std::vector<std::string>& AllRight();
/// Nothing answered.
const std::vector<std::string>& AllNoDo();
/// Some questions left unanswered.
const std::vector<std::string>& NoDo();
/// Everything answered, nothing right.
const std::vector<std::string>& AllWrong();
/// Everything answered, some right.
const std::vector<std::string>& Others();

}  // namespace Oskelt::ExerciseResultTexts
