#pragma once

namespace Oskelt {

/// What choosing an option does; stored as its number.
enum class ChoiceOption : int { None = 0, JumpToIndex = 1, JumpToLabel = 2, SetVariable = 3 };

}  // namespace Oskelt
