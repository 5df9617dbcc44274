#pragma once
// The open-file dialog of the XDG desktop portal (org.freedesktop.portal.FileChooser.OpenFile)
// over the session D-Bus: the call returns a request object at once, and the dialog's answer
// comes later as that object's Response signal, which is waited for. No session bus, no portal
// service or a portal without a file chooser counts as unavailable; a portal that goes away
// while its dialog is open ends the wait as cancelled.

#include <optional>
#include <string>
#include <string_view>

#include "platform/App/FileDialog.h"

namespace Platform {

class PortalFileDialog : public IFileDialog {
public:
    /// Asks the portal on the session bus for the dialog and waits for its Response.
    FileDialogResult OpenFile(const FileDialogRequest& request) override;
};

/// The request object the portal makes for a caller's unique bus name and handle token:
/// "/org/freedesktop/portal/desktop/request/" + the name without ":" and with "." as "_" + "/" + token.
std::string PortalRequestPath(std::string_view uniqueName, std::string_view token);
/// The local path of a "file://" URI (percent escapes decoded); none for other URIs, other
/// hosts than "localhost", or a path that decodes to a NUL byte.
std::optional<std::string> FileUriToPath(std::string_view uri);

}  // namespace Platform
