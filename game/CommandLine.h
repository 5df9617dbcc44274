#pragma once
// The game's command line.

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Oskelt {

struct CommandLineOptions {
    /// --help: print the options and leave.
    bool ShowHelp = false;
    /// --data-dir DIR: the persistent data folder for this run.
    std::optional<std::filesystem::path> DataDir;
    /// --windowed: start in a window rather than full screen.
    bool Windowed = false;
    /// --frames N: leave, through the normal quit path, after N frames (0: run until quit).
    int Frames = 0;
};

/// A command line the game cannot run with; the message says why.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the arguments after the program name ("--opt value" or "--opt=value"); throws
/// CommandLineError for an unknown option, a missing or bad value, or a stray argument.
CommandLineOptions ParseCommandLine(std::span<const char* const> arguments);

/// The --help text.
std::string CommandLineHelp();

}  // namespace Oskelt
