// Start-up to exit of the game: `oskelt --frames 1`, headless, as a separate process.
// Reports the median of several runs in milliseconds; the budget is 300 ms.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/HeadlessGl.h"
#include "tests/Support/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game lies in the build folder, one level above this benchmark's folder.
fs::path GameBinary()
{
    const fs::path self = fs::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "oskelt";
}

// Runs the game once; returns its exit status, or -1 when it did not exit normally.
int RunGameOnce(const fs::path& game, const fs::path& dataDir)
{
    const std::string program = game.string();
    const std::string folder = dataDir.string();
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>("--frames"),
                                    const_cast<char*>("1"), const_cast<char*>("--data-dir"),
                                    const_cast<char*>(folder.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void StartupToExit(benchmark::State& state)
{
    const fs::path game = GameBinary();
    if (!fs::exists(game)) {
        state.SkipWithError(("build the game first: " + game.string() + " is missing").c_str());
        return;
    }
    const TestSupport::TempFolder dataDir;
    for (auto _ : state) {
        if (RunGameOnce(game, dataDir.Path) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Headless unless the caller chose otherwise.
    Bench::UseHeadlessVideo();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::RegisterBenchmark("StartupToExit", StartupToExit)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(9)
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
