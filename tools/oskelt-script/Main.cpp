// oskelt-script: the script development tools on the command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/VNCore/VNScriptTool/DialogueConverter.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Core/Log.h"
#include "tools/oskelt-script/ImportFolder.h"
#include "tools/oskelt-script/ScriptSource.h"

namespace {

using namespace Oskelt;
using namespace Oskelt::ScriptTool;

// Exit codes besides 0: 1 means the command was understood but failed while running, 2 means the
// command line itself was wrong, so a calling script can tell the two apart.
constexpr int c_Failed = 1;
constexpr int c_BadUsage = 2;

constexpr std::string_view c_Help =
    "Usage: oskelt-script COMMAND ...\n"
    "\n"
    "Commands:\n"
    "  list NAME               print the listing of a script, one command a line with its fields\n"
    "  code NAME               print the code lines that build the script's command list\n"
    "  dialogue NAME --out DIR write VoiceFileName.txt, Code.txt and CSV.csv of the script's\n"
    "                          dialogue lines into DIR (created when missing)\n"
    "  import DIR              convert an authoring-tool export folder (GCScript.json,\n"
    "                          GCCommand3001.json to GCCommand3003.json, KeyDatas.json) and\n"
    "                          print its code\n"
    "\n"
    "NAME is a script text file, or the name of a registered script (E01, E02) or of a\n"
    "script text resource of the game.\n"
    "\n"
    "Options:\n"
    "  --help, -h              show this text and leave\n";

// The command line as Parse splits it. An empty Command or OutFolder stands for "not given", so
// "--out=" with nothing after it counts as a missing folder.
struct Arguments {
    std::string Command;
    std::vector<std::string> Operands;
    std::string OutFolder;
    bool ShowHelp = false;
};

// Derives from std::runtime_error, so main has to catch it ahead of std::exception; otherwise a
// usage mistake would end with c_Failed and without the hint about --help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options may stand anywhere between the words; the first word that is not an option becomes the
// command and later ones its operands. "dialogue E01 --out build" gives Command "dialogue",
// Operands {"E01"} and OutFolder "build". Whether the command exists is left to Run.
Arguments Parse(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            arguments.ShowHelp = true;
        } else if (argument == "--out") {
            // Checked before ++i below, which steps onto the folder so that the loop does not read
            // it again as an operand.
            if (i + 1 >= argc)
                throw UsageError("--out needs a folder");
            arguments.OutFolder = argv[++i];
        } else if (argument.starts_with("--out=")) {
            // "--out=" is 6 characters long, so "--out=build" leaves "build".
            arguments.OutFolder = std::string(argument.substr(6));
        } else if (argument.starts_with("-") && argument.size() > 1) {
            // A lone "-" never gets here because of the length test; it is taken as a command or
            // operand.
            throw UsageError("unknown option '" + std::string(argument) + "'");
        } else if (arguments.Command.empty()) {
            arguments.Command = argument;
        } else {
            arguments.Operands.emplace_back(argument);
        }
    }
    return arguments;
}

// Writes by length, since a string_view need not end in a null character.
void Print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Log lines go to the error stream, so what the tool prints stays clean for a pipe.
void LogToErrorStream()
{
    Platform::Log::SetSink([](Platform::LogLevel level, std::string_view message) {
        const char* tag = level == Platform::LogLevel::Info ? "info" : level == Platform::LogLevel::Warning ? "warning" : "error";
        // The precision limits %s to the view's own length; printf expects it as an int, hence the
        // cast.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
    });
}

// The returned reference points into `arguments` and is valid only as long as that object. `what`
// completes the message, as in "list needs exactly one script".
const std::string& OneOperand(const Arguments& arguments, const char* what)
{
    if (arguments.Operands.size() != 1)
        throw UsageError(arguments.Command + " needs exactly one " + what);
    return arguments.Operands.front();
}

// Returns only 0; every failure leaves as an exception that main turns into an exit code.
int Run(const Arguments& arguments)
{
    if (arguments.Command == "list") {
        // Loaded before the sink is swapped, so messages logged while loading still reach the
        // error stream.
        const CommandList list = LoadScript(OneOperand(arguments, "script"));
        // Serialize also logs the listing; here it is the output itself.
        const Platform::Log::Sink sink = Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
        const std::string listing = ScriptConverter::Serialize(list);
        Platform::Log::SetSink(sink);
        Print(listing);
    } else if (arguments.Command == "code") {
        Print(ScriptConverter::ToCSharpCode(LoadScript(OneOperand(arguments, "script"))));
    } else if (arguments.Command == "dialogue") {
        // Tested first, so a call without a folder fails before any script is loaded.
        if (arguments.OutFolder.empty())
            throw UsageError("dialogue needs --out DIR");
        const CommandList list = LoadScript(OneOperand(arguments, "script"));
        // Comes after loading, so an unknown script name leaves no new folder behind. Missing
        // parent folders are created too, and an existing folder is no error.
        std::filesystem::create_directories(arguments.OutFolder);
        DialogueConverter converter;
        converter.OutputFolder = arguments.OutFolder;
        converter.InputCommandList(list);
        converter.OutputVoiceFileName();
        converter.OutputCode();
        converter.OutputCSV();
        Print("wrote " + std::to_string(converter.Lines().size()) + " dialogue lines to VoiceFileName.txt, Code.txt and CSV.csv in " +
              arguments.OutFolder + "\n");
    } else if (arguments.Command == "import") {
        Print(ImportFolderToCode(OneOperand(arguments, "export folder")));
    } else if (arguments.Command.empty()) {
        throw UsageError("no command given");
    } else {
        throw UsageError("unknown command '" + arguments.Command + "'");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    LogToErrorStream();
    try {
        const Arguments arguments = Parse(argc, argv);
        // Help wins over a missing or unknown command, but Parse has already run, so "--help
        // --foo" still ends as a usage error.
        if (arguments.ShowHelp) {
            Print(c_Help);
            return 0;
        }
        return Run(arguments);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "oskelt-script: %s\n(oskelt-script --help lists the commands)\n", error.what());
        return c_BadUsage;
    } catch (const std::exception& error) {
        // ToolError from loading a script ends here too, with exit code 1.
        std::fprintf(stderr, "oskelt-script: %s\n", error.what());
        return c_Failed;
    }
}
