/*
 * Turns the argument list into a CommandLineOptions by walking it once from left to right, and
 * throws at the first argument that does not fit. Each argument is split at its '=' and matched by
 * name, while two small lambdas hand out or refuse its value. A repeated option overwrites the
 * earlier setting.
 */
#include "game/CommandLine.h"

#include <charconv>
#include <string_view>

namespace Oskelt {
namespace {

int ParseFrames(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by anything else stops from_chars early: "12x" reads 12 but leaves `end`
    // at the x and is refused. Out-of-range numbers set `error`; 0 is refused because in the
    // options it means no limit.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        throw CommandLineError("--frames needs a whole number of frames above 0, not '" + std::string(text) + "'");
    return value;
}

}  // namespace

CommandLineOptions ParseCommandLine(std::span<const char* const> arguments)
{
    CommandLineOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        // "--frames=5" splits into "--frames" and "5". Only the first '=' counts, so a folder name
        // may contain one. "-h=1" stays whole and ends up as an unknown option.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        // Advances `i` when the value stands in the next argument, so call it at most once per
        // option. Whatever follows is taken, even text starting with a dash.
        const auto value = [&]() -> std::string_view {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= arguments.size())
                throw CommandLineError(std::string(name) + " needs a value");
            return arguments[++i];
        };
        const auto noValue = [&] {
            if (inlineValue)
                throw CommandLineError(std::string(name) + " takes no value");
        };

        if (name == "--help" || name == "-h") {
            noValue();
            options.ShowHelp = true;
        } else if (name == "--windowed") {
            noValue();
            options.Windowed = true;
        } else if (name == "--data-dir") {
            const std::string_view folder = value();
            if (folder.empty())
                throw CommandLineError("--data-dir needs a folder");
            options.DataDir = std::filesystem::path(std::string(folder));
        } else if (name == "--frames") {
            options.Frames = ParseFrames(value());
        } else if (argument.starts_with("-")) {
            throw CommandLineError("unknown option '" + std::string(name) + "'");
        } else {
            throw CommandLineError("unexpected argument '" + std::string(argument) + "'");
        }
    }
    return options;
}

std::string CommandLineHelp()
{
    return "Usage: oskelt [options]\n"
           "\n"
           "Options:\n"
           "  --help            show these options and leave\n"
           "  --data-dir DIR    keep preferences, saves and records in DIR instead of\n"
           "                    $XDG_DATA_HOME/Oskelt (~/.local/share/Oskelt)\n"
           "  --windowed        play in a window even when the settings ask for full screen\n"
           "  --frames N        run N frames, then quit the normal way\n";
}

}  // namespace Oskelt
