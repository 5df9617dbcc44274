#pragma once
// The file dialogs of the zenity and kdialog programs, started with an argument vector (never
// through a shell, so no title or path can turn into a command), their standard output read
// for the chosen paths. A program that is not installed, or that fails for want of a display,
// counts as unavailable; exit code 1 is the player's cancel.

#include <memory>
#include <string>
#include <vector>

#include "platform/App/FileDialog.h"

namespace Platform {

/// What a finished program gave.
struct ProcessOutput {
    bool Started = false;  // false when the program could not be started (not installed)
    int ExitCode = -1;     // its exit code; -1 when it was killed by a signal
    std::string Output;    // everything it wrote to its standard output
};

/// Runs a program to its end; tests use a fake.
class IProcessRunner {
public:
    virtual ~IProcessRunner() = default;
    /// Runs `arguments[0]` (found on PATH) with the whole vector as its arguments.
    virtual ProcessOutput Run(const std::vector<std::string>& arguments) = 0;
};

/// Runs programs with posix_spawnp: standard input and error on /dev/null, output through a pipe.
class SpawnProcessRunner : public IProcessRunner {
public:
    /// Runs the program and waits for it; Started is false when it could not be started.
    ProcessOutput Run(const std::vector<std::string>& arguments) override;
};

/// The argument vector that asks zenity for the request.
std::vector<std::string> ZenityArguments(const FileDialogRequest& request);
/// The argument vector that asks kdialog for the request.
std::vector<std::string> KdialogArguments(const FileDialogRequest& request);
/// The paths in a dialog program's output: one per line, empty lines dropped.
std::vector<std::string> ParseDialogOutput(const std::string& output);

/// The zenity dialog.
class ZenityFileDialog : public IFileDialog {
public:
    /// A dialog that starts zenity through `runner`.
    explicit ZenityFileDialog(std::shared_ptr<IProcessRunner> runner) : m_Runner(std::move(runner)) {}
    /// Runs zenity with ZenityArguments and reads its answer.
    FileDialogResult OpenFile(const FileDialogRequest& request) override;

private:
    std::shared_ptr<IProcessRunner> m_Runner;
};

/// The kdialog dialog.
class KdialogFileDialog : public IFileDialog {
public:
    /// A dialog that starts kdialog through `runner`.
    explicit KdialogFileDialog(std::shared_ptr<IProcessRunner> runner) : m_Runner(std::move(runner)) {}
    /// Runs kdialog with KdialogArguments and reads its answer.
    FileDialogResult OpenFile(const FileDialogRequest& request) override;

private:
    std::shared_ptr<IProcessRunner> m_Runner;
};

}  // namespace Platform
