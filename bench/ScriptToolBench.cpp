// Listing a 1,500-command script with oskelt-script: the whole process as a developer runs it
// (start, read, convert, print), and the reading and listing alone.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/VNCore/VNScriptTool/CommandRegistry.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Core/Log.h"

// Compares the script tool run as a separate process with the same conversion done inside this
// program. Both work on one generated text: ValuesLine forms single commands, MakeScriptText
// repeats them, and ScriptFile stores the result for the child process to read. The process
// benchmark passes the environment declared here on to the child.
extern char** environ;

using namespace Oskelt;

namespace {

constexpr int c_Commands = 1500;

// Writes the type name, a colon and one comma-separated place per registered field. Missing values
// stay empty and surplus ones are dropped: for a type T with four fields, the values a and b give
// "T:a,b,,". The type must be registered, and values must not contain a plain comma, since nothing
// is escaped.
std::string ValuesLine(std::string_view typeName, const std::vector<std::string>& values)
{
    const CommandClassInfo* info = CommandRegistry::Find(typeName);
    std::string line(typeName);
    line += ':';
    for (std::size_t i = 0; i < info->FieldNames.size(); ++i) {
        if (i > 0)
            line += ',';
        if (i < values.size())
            line += values[i];
    }
    return line + "\n";
}

// A script text of the mix an episode has: lines, figure moves, background changes, waits.
std::string MakeScriptText()
{
    const std::string lines[] = {
        ValuesLine("Oskelt.Gameplay.Command.Say",
                   {"", "", "", "Corvel", "放学后的教室里只剩下我们两个人<pose=微笑>~，她轻声说：“明天见。”", "", "", "vadek"}),
        ValuesLine("ModifyCharacter", {"0.5", "", "", "", "", "", "", "", "", "2", "", "", "", "1", "", "", "vadek"}),
        ValuesLine("Oskelt.Gameplay.Command.Wait", {"1", "true", "false"}),
        ValuesLine("ModifyBackGround", {"", "bg", "教室/黄昏", "", "", "", "", "", "", "", "", "", "", "1", "", "", "", "1"}),
        ValuesLine("Oskelt.Gameplay.Command.AddChoice", {"去", "setvariable", "0", "", "withvadek", "BOOL", "true"}),
    };
    std::string text;
    // Cycles through the five lines, so each appears 300 times.
    for (int i = 0; i < c_Commands; ++i)
        text += lines[i % std::size(lines)];
    return text;
}

const std::filesystem::path& ScriptFile()
{
    // The file is written on the first call only. The temporary stream closes at the end of its
    // statement, so the text is complete before the path is returned.
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "oskelt-script-bench.txt";
        std::ofstream(path, std::ios::binary) << MakeScriptText();
        return path;
    }();
    return file;
}

void BM_ListScriptProcess(benchmark::State& state)
{
    const std::string file = ScriptFile().string();
    std::vector<std::string> arguments{OSKELT_SCRIPT_TOOL, "list", file};
    // These pointers refer to the strings in arguments, which must stay unchanged while argv is in
    // use.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("oskelt-script did not start");
            break;
        }
        int status = 0;
        // Waiting inside the loop makes each pass cover the child's whole life and leaves no
        // finished child behind.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("oskelt-script failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_ListScriptProcess)->Unit(benchmark::kMillisecond);

void BM_ReadAndListScript(benchmark::State& state)
{
    const std::string text = MakeScriptText();
    // Discards log messages so that printing them does not distort the timing.
    Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    for (auto _ : state) {
        const CommandList list = ScriptConverter::Deserialize(text);
        benchmark::DoNotOptimize(ScriptConverter::Serialize(list));
    }
    Platform::Log::SetSink({});
}
BENCHMARK(BM_ReadAndListScript)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
