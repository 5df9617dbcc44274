// Start-up to exit of the game: `oskelt --frames 1`, headless, as a separate process.
// Reports the median of several runs in milliseconds; the budget is 300 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "tests/Support/HeadlessGl.h"
#include "tests/Support/TempFolder.h"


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
    const pid_t child = Bench::SpawnQuiet({game.string(), "--frames", "1", "--data-dir", dataDir.string()});
    return child < 0 ? -1 : Bench::WaitForExit(child);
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
    TestSupport::UseHeadlessVideo();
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
