#pragma once
// What the engine and the commands ask of the gameplay host.

namespace Oskelt {

class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;
    /// Makes the overlay's dialog box (true) or the normal one (false) the engine's dialog box.
    virtual void SetDialogBox(bool isSundrel) = 0;
    /// Stops skipping (a line not read yet was reached).
    virtual void InterruptSkip() = 0;
};

}  // namespace Oskelt
