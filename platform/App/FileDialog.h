#pragma once
// The desktop's open-file dialog, behind an interface so that tests use a fake. Back ends, tried
// in order until one is there: the XDG desktop portal over D-Bus (FileDialogPortal.h), then
// zenity, then kdialog (FileDialogCommands.h); with none, no path. The dialog blocks the calling
// thread until the player closes it.

#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// What the dialog shows.
struct FileDialogRequest {
    std::string Title;
    std::string Directory;                // empty: the dialog's own default
    std::string FilterName;               // the one filter's name ("字体文件")
    std::vector<std::string> Extensions;  // without dots ("ttf"); letters and digits only
    bool Multiselect = false;
};

enum class FileDialogStatus {
    Chosen,       // the player chose the paths
    Cancelled,    // the player closed the dialog without a choice
    Unavailable,  // this back end is not there (no service, no program, no display)
};

/// How a dialog ended.
struct FileDialogResult {
    FileDialogStatus Status = FileDialogStatus::Unavailable;
    std::vector<std::string> Paths;
};

class IFileDialog {
public:
    virtual ~IFileDialog() = default;
    /// Shows the dialog and waits for it.
    virtual FileDialogResult OpenFile(const FileDialogRequest& request) = 0;
};

/// Tries its back ends in order and answers with the first one that is available.
class FileDialogChain : public IFileDialog {
public:
    /// A chain of `backEnds` (null entries are skipped).
    explicit FileDialogChain(std::vector<std::unique_ptr<IFileDialog>> backEnds);
    /// The first available back end's result; Unavailable (logged once per call) when none is.
    FileDialogResult OpenFile(const FileDialogRequest& request) override;

private:
    std::vector<std::unique_ptr<IFileDialog>> m_BackEnds;
};

/// The system's dialog: the portal, then zenity, then kdialog, spawned for real.
std::unique_ptr<IFileDialog> CreateSystemFileDialog();

/// The extensions of a request that are safe to hand to a dialog (letters and digits only).
std::vector<std::string> SafeExtensions(const std::vector<std::string>& extensions);
/// A case-insensitive glob for an extension: "ttf" gives "*.[tT][tT][fF]" (dialogs on Linux
/// match patterns case by case, and font files from Windows often end in ".TTF").
std::string ExtensionGlob(const std::string& extension);

}  // namespace Platform
