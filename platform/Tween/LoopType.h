#pragma once

namespace Platform {

/// How a tween or sequence plays its loops after the first.
enum class LoopType {
    /// Every loop starts again from the start.
    Restart,
    /// Loops alternate forwards and backwards (start to end, end to start, ...).
    Yoyo,
};

}  // namespace Platform
