#pragma once
// What a message box shows: its text, one button or two with their labels and handlers, and
// whether the cancel input closes it. Filled by the caller; every field starts null or false.

#include <functional>

#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct PopupWindowData {
    /// The message; also the id of the box's cancel entry.
    Platform::NullableString Content;
    /// True: left and right buttons; false: one button.
    bool IsTwoButton = false;
    /// Label of the single button.
    Platform::NullableString OneButtonText;
    /// Label of the left button.
    Platform::NullableString LeftButtonText;
    /// Label of the right button.
    Platform::NullableString RightButtonText;
    /// Runs when the single button is clicked (may be empty).
    std::function<void()> OneButtonCallback;
    /// Runs when the left button is clicked (may be empty).
    std::function<void()> LeftButtonCallback;
    /// Runs when the right button is clicked (may be empty).
    std::function<void()> RightButtonCallback;
    /// True: the cancel input closes the box (a one-time cancel entry with Content as id).
    bool CanCloseWithCancel = false;
    /// Runs when the cancel input closes the box (only with CanCloseWithCancel; may be empty).
    std::function<void()> OnCancelAction;
};

}  // namespace Oskelt
