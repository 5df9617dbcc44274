#pragma once

namespace Platform {

/// Limits a vector tween to one component: the others keep whatever value the getter reads on
/// each step, so tweens of different axes of one vector can run side by side.
enum class AxisConstraint { None, X, Y, Z, W };

}  // namespace Platform
