#pragma once
// Starting a program from a benchmark: its argument vector as given (no shell), its standard
// output thrown away, and its exit status waited for.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace Bench
