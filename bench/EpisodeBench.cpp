// Building a built-in episode's command list, which happens on every new game, every load of a
// saved game of that episode and every jump back from the backlog: Episode 1's 1532 commands and
// Episode 2's 1252.
#include <benchmark/benchmark.h>

#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"

using namespace Oskelt;

namespace {

template <class TEpisode>
void GetCommands(benchmark::State& state)
{
    TEpisode episode;
    for (auto _ : state) {
        CommandList commands = episode.GetCommands();
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["commands"] = static_cast<double>(episode.cl.size());
}
BENCHMARK(GetCommands<Episode01>)->Name("Episode01GetCommands")->Unit(benchmark::kMillisecond);
BENCHMARK(GetCommands<Episode02>)->Name("Episode02GetCommands")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
