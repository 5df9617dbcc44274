#pragma once
// What a service asks of the message box: its text and buttons. The message-box screen shows it;
// services reach that screen through a function object, so they can be tested without it.

#include <functional>
#include <string>

namespace Oskelt {

struct PopupRequest {
    std::string Content;
    bool IsTwoButton = false;
    std::string LeftButtonText;
    std::function<void()> LeftButtonCallback;
    std::string RightButtonText;
    std::function<void()> RightButtonCallback;
    std::string OneButtonText;
    std::function<void()> OneButtonCallback;
    /// The cancel input closes the box (it pushes a one-time cancel entry with Content as id).
    bool CanCloseWithCancel = false;
    /// Runs only when the cancel input closes the box.
    std::function<void()> OnCancelAction;
};

}  // namespace Oskelt
