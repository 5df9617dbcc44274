#pragma once
// The game-wide "back": screens push a cancel action when they open and remove it by id when they
// close; the cancel input (Escape, and the right mouse button when AllowMouseReturnInput is on)
// runs the newest entry, dropping it first when it is one-time; with an empty stack it asks
// whether to quit the game (through the current IPopupWindowPresenter). Main thread only.

#include <cstddef>
#include <functional>
#include <string>

namespace Oskelt {

class CancelStack {
public:
    /// The start-up set-up: creates the empty stack and reads the cancel input every frame
    /// (UpdateEvent). Runs once; a later call does nothing.
    static void Init();
    /// Pushes an entry on top (an id may be on the stack several times).
    static void Register(std::function<void()> action, const std::string& id, bool isOneTime);
    /// Removes every entry with this id, wherever it lies.
    static void Unregister(const std::string& id);
    /// One cancel: runs the top entry (dropped first when one-time), or asks whether to quit.
    static void OnCancel();
    /// Number of entries on the stack.
    static std::size_t Count();

    /// Forgets the stack and the UpdateEvent subscription (tests).
    static void Reset();

private:
    static void Temp_Input();
    static void ShowExitConfirmationPopup();
};

}  // namespace Oskelt
