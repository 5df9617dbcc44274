/*
 * Builds command lines for two dialog programs, runs them and turns their exit code and output
 * into a FileDialogResult. Each OpenFile makes an argument vector from the request, hands it to
 * the runner, and lets ResultOf judge the outcome. Both command lines ask for several paths one
 * per line, because ParseDialogOutput splits on newlines alone.
 */
#include "platform/App/FileDialogCommands.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform {
namespace {

// A filter name may not carry the separators of the programs' filter syntax.
std::string CleanFilterName(const std::string& name, std::string_view forbidden)
{
    std::string clean;
    for (char c : name)
        if (forbidden.find(c) == std::string_view::npos && c != '\n')
            clean += c;
    return clean;
}

FileDialogResult ResultOf(const ProcessOutput& output)
{
    FileDialogResult result;
    if (!output.Started)
        return result;
    // Exit code 0 without a path counts as a cancel. Codes other than 0 and 1, including -1 for a
    // killed program, keep the default Unavailable, so a chain moves on to its next back end.
    if (output.ExitCode == 0) {
        result.Paths = ParseDialogOutput(output.Output);
        result.Status = result.Paths.empty() ? FileDialogStatus::Cancelled : FileDialogStatus::Chosen;
    } else if (output.ExitCode == 1) {
        result.Status = FileDialogStatus::Cancelled;
    }
    return result;
}

}  // namespace

ProcessOutput SpawnProcessRunner::Run(const std::vector<std::string>& arguments)
{
    ProcessOutput output;
    if (arguments.empty())
        return output;
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the started program; the dup2 action below gives
    // it a copy on standard output that stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return output;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list must end in a null pointer. The other pointers borrow from `arguments`,
    // which outlives the spawn call.
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or the read loop would never see end
    // of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return output;
    }
    output.Started = true;

    char buffer[4096];
    // Output is drained before waitpid: a child blocked on a full pipe would never exit.
    // Interrupted reads are retried.
    while (true) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            output.Output.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);

    int status = 0;
    // Collects the child's exit status, retrying when a signal interrupts the wait.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    output.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::vector<std::string> ZenityArguments(const FileDialogRequest& request)
{
    std::vector<std::string> arguments = {"zenity", "--file-selection", "--title=" + request.Title};
    // The trailing slash makes zenity open the folder itself instead of preselecting an entry of
    // that name: "/home/fonts" becomes "/home/fonts/".
    if (!request.Directory.empty())
        arguments.push_back("--filename=" + request.Directory + (request.Directory.back() == '/' ? "" : "/"));
    if (request.Multiselect) {
        arguments.push_back("--multiple");
        // Replaces zenity's default separator "|" with a real newline, which ParseDialogOutput
        // expects.
        arguments.push_back("--separator=\n");
    }
    const std::vector<std::string> extensions = SafeExtensions(request.Extensions);
    if (!extensions.empty()) {
        // The bar divides name from patterns, so it is removed from the name. "Fonts" with "ttf"
        // gives "Fonts | *.[tT][tT][fF]".
        std::string filter = CleanFilterName(request.FilterName, "|") + " |";
        for (const std::string& extension : extensions) {
            filter += ' ';
            filter += ExtensionGlob(extension);
        }
        arguments.push_back("--file-filter=" + filter);
    }
    return arguments;
}

std::vector<std::string> KdialogArguments(const FileDialogRequest& request)
{
    // The directory is passed even when empty, since the filter must be the second value after
    // --getopenfilename.
    std::vector<std::string> arguments = {"kdialog", "--title", request.Title, "--getopenfilename", request.Directory};
    const std::vector<std::string> extensions = SafeExtensions(request.Extensions);
    if (!extensions.empty()) {
        // Gives for example "Fonts (*.ttf *.otf)"; parentheses and bars in the name would upset
        // that form.
        std::string filter = CleanFilterName(request.FilterName, "()|") + " (";
        for (size_t i = 0; i < extensions.size(); ++i)
            filter += (i ? " *." : "*.") + extensions[i];
        arguments.push_back(filter + ")");
    }
    if (request.Multiselect) {
        arguments.push_back("--multiple");
        arguments.push_back("--separate-output");
    }
    return arguments;
}

std::vector<std::string> ParseDialogOutput(const std::string& output)
{
    std::vector<std::string> paths;
    size_t start = 0;
    // For "/a\n/b\n" this takes "/a" at 0 and "/b" at 3; at 6, the end, nothing is left, and start
    // becomes 7.
    while (start <= output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        if (end > start)
            paths.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

FileDialogResult ZenityFileDialog::OpenFile(const FileDialogRequest& request)
{
    return ResultOf(m_Runner->Run(ZenityArguments(request)));
}

FileDialogResult KdialogFileDialog::OpenFile(const FileDialogRequest& request)
{
    return ResultOf(m_Runner->Run(KdialogArguments(request)));
}

}  // namespace Platform
