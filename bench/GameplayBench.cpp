// The gameplay scene on the recording render device, with a long script of 40-character lines:
//   GameplayFrame/Typing      one frame while a line types: input, the engine (script player,
//                             dialogue line), the dialog box's reveal step with its fade window,
//                             the toolbar's skip step and tint, the UI layout, batching and draw
//                             submission. Budget: 1 ms of CPU per frame.
//   GameplayClick/NextLine    a click on the stage and the frame it arrives in: the counter
//                             ExtraFrames is how many frames after that one the next line still
//                             needed before its text was in the box and typing (must be 0).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameplayBenchScene.h"
#include "game/UI/Scene/GameplayScene/DialogBoxController.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/IDialogBoxController.h"
#include "platform/UI/Text.h"

namespace {

constexpr int c_Lines = 400;
constexpr double c_Frame = Bench::GameplayBenchScene::c_Frame;

std::string LongScript()
{
    std::string script;
    for (int i = 0; i < c_Lines; ++i)
        script += "Oskelt.Gameplay.Command.Say:,,,,第" + std::to_string(i) +
                  "句：傍晚的风吹过操场，落叶在脚边打着旋儿，远处传来放学的铃声。,,,,,\n";
    return script;
}

class Scene : public Bench::GameplayBenchScene {
public:
    Scene() : GameplayBenchScene(LongScript()) {}

    Oskelt::StateModel& State() { return Host->Core().Get<Oskelt::StateModel>(); }
    Platform::Text& Content()
    {
        return *static_cast<Oskelt::DialogBoxController&>(Host->Core().Get<Oskelt::IDialogBoxController>()).ContentText;
    }
    /// Presses and releases the left button on the stage, each in its own frame.
    void Click()
    {
        Keys.QueuePointer({1200, 900});
        Keys.QueueMouseButton(0, true);
        Core.RunFrame(c_Frame);
        Keys.QueueMouseButton(0, false);
    }
};

void GameplayFrame(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state) {
        // A line that has finished typing is clicked away outside the measured frames.
        if (scene.Host->Core().IsIdle()) {
            state.PauseTiming();
            scene.Click();
            state.ResumeTiming();
        }
        scene.Core.RunFrame(c_Frame);
    }
}
BENCHMARK(GameplayFrame)->Name("GameplayFrame/Typing")->Unit(benchmark::kMicrosecond);

void GameplayClick(benchmark::State& state)
{
    Scene scene;
    int extraFrames = 0;
    for (auto _ : state) {
        while (!scene.Host->Core().IsIdle())
            scene.Core.RunFrame(0.25);
        const int before = scene.State().CommandIndex;
        scene.Click();
        // The click's frame has run: the next line must already be the current one and typing.
        int frames = 0;
        while (scene.State().CommandIndex == before && frames < 10) {
            scene.Core.RunFrame(c_Frame);
            ++frames;
        }
        extraFrames = std::max(extraFrames, frames);
        benchmark::DoNotOptimize(scene.Content().GetText());
    }
    state.counters["ExtraFrames"] = extraFrames;
}
BENCHMARK(GameplayClick)->Name("GameplayClick/NextLine")->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
