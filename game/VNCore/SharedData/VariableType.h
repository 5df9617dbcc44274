#pragma once

namespace Oskelt {

/// Type of a script variable; stored as its number.
enum class VariableType : int { Int = 0, Float = 1, Bool = 2, String = 3 };

}  // namespace Oskelt
