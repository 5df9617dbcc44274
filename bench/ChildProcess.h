#pragma once
// Starting a program from a benchmark: its argument vector as given (no shell), its standard
// output thrown away, and its exit status waited for; or a child that reports one line back.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace Bench {

/// Starts `arguments[0]` with `arguments`, its standard output to /dev/null and the descriptors
/// `closeInChild` closed in it; the child's id, or -1 when it could not start.
inline pid_t SpawnQuiet(const std::vector<std::string>& arguments, const std::vector<int>& closeInChild = {})
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int descriptor : closeInChild)
        posix_spawn_file_actions_addclose(&actions, descriptor);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

/// Waits for `child` to end; its exit status, or -1 when it did not exit normally.
inline int WaitForExit(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

/// What a child reported, and the time from its start to its report.
struct ChildReport {
    std::string Line;
    double Seconds = 0;
};

/// Starts `arguments` with the writing end of a pipe as one more argument, reads the one line the
/// child writes there (without its newline) and waits for it to end; nothing when it could not
/// start, wrote no line or did not exit with 0.
inline std::optional<ChildReport> SpawnForReport(std::vector<std::string> arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    arguments.push_back(std::to_string(pipeEnds[1]));
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = SpawnQuiet(arguments, {pipeEnds[0]});
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    ChildReport report;
    char text[256];
    for (;;) {
        const ssize_t got = read(pipeEnds[0], text, sizeof text);
        if (got <= 0)
            break;
        report.Line.append(text, static_cast<size_t>(got));
        if (std::memchr(text, '\n', static_cast<size_t>(got)) != nullptr)
            break;
    }
    report.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(pipeEnds[0]);
    const size_t end = report.Line.find('\n');
    if (WaitForExit(child) != 0 || end == std::string::npos)
        return std::nullopt;
    report.Line.resize(end);
    return report;
}

}  // namespace Bench
