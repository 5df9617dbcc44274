// One frame's tween step with many running tweens: 10,000 float tweens through getter and
// setter, as many fades and moves as a busy screen could ever hold, must step in well under a
// millisecond.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Tween/Tweens.h"

using namespace Platform;

namespace {

constexpr float c_Frame = 1.0f / 60;
constexpr float c_LongEnough = 3600;  // no tween finishes while the benchmark runs

// Plain float tweens, each with its own getter and setter.
void BM_UpdateFloatTweens(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    for (int i = 0; i < count; ++i) {
        float& value = values[i];
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1, c_LongEnough).SetId(i);
    }
    for (auto _ : state) {
        Tweens::Update(c_Frame, c_Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    Tweens::KillAll();
}
BENCHMARK(BM_UpdateFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same, each bound to a scene object and looping back and forth with a costlier ease.
void BM_UpdateTargetedYoyoTweens(benchmark::State& state)
{
    Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(GameObject::Create("target"));
    for (int i = 0; i < count; ++i) {
        float& value = values[i];
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1, 0.75f)
            .SetTarget(*objects[i])
            .SetEase(EaseType::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        Tweens::Update(c_Frame, c_Frame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    Tweens::KillAll();
}
BENCHMARK(BM_UpdateTargetedYoyoTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
