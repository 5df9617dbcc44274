#pragma once
// Process-wide integer completion tokens: a command that animates takes one when it is built and
// gives it as the id of every tween it starts, so ending the command completes them all at once.

namespace Oskelt {

class IntCompleteToken {
public:
    /// The id of changes applied at once; never handed out.
    static constexpr int c_NoToken = -999;

    /// A new token (atomically counted up from 1; never c_NoToken).
    static int GetToken();
    /// Completes every tween carrying `token`, and those their completions start with the same
    /// token (a chained move jumps to its very end); returns how many completed.
    static int Complete(int token);
};

}  // namespace Oskelt
