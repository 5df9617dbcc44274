// Building a built-in episode's command list, which happens on every new game, every load of a
// saved game of that episode and every jump back from the backlog: Episode 1's 1532 commands.
#include <benchmark/benchmark.h>

#include "game/VNScripts/Episode01.h"

using namespace Oskelt;

namespace {

void Episode01GetCommands(benchmark::State& state)
{
    Episode01 episode;
    for (auto _ : state) {
        CommandList commands = episode.GetCommands();
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["commands"] = static_cast<double>(episode.cl.size());
}
BENCHMARK(Episode01GetCommands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
