// Loading a saved game that stands at the last command of an episode, inside the gameplay scene
// with the real stage on the software renderer at 1920 by 1080:
//   EpisodeLoad/Engine/E0n      the engine's part: the load into the running scene, the silent
//                               replay of every command up to the target building the stage
//                               (budget 25 ms)
//   EpisodeLoad/FirstFrame/E0n  from the load to the end of the first frame that shows the
//                               restored position with all its pictures: they load in the
//                               background first, ahead of the rest of the script's announced
//                               pictures (budget 150 ms; Frames counts the frames drawn)
//   EpisodeLoad/NewGame/E0n     a new game: from loading the gameplay scene with the episode to
//                               the end of its first frame (the script set, its opening run)
// Episode 1's target is 1530, the last command before the chain into Episode 2 (a target at the
// chain itself would load Episode 2). The saved games are made first by playing the story
// headless on the recording device, every choice's first option.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "game/Managers/GameServices.h"
#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/Managers/Static/ScriptManager.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"
#include "game/VNCore/VNCore.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/World.h"
#include "platform/Input/Input.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/HeadlessGl.h"
#include "tests/Support/TempFolder.h"
#include "tests/game/VNScripts/Playthrough.h"

using namespace Oskelt;

namespace {

using Clock = std::chrono::steady_clock;

// The saved games at the last commands, made once by a headless play of the whole story.
const std::map<std::string, Archive>& LastCommandArchives()
{
    static const std::map<std::string, Archive> archives = [] {
        std::map<std::string, Archive> made;
        EpisodeTests::Playthrough play;
        play.Picks = {0, 0, 0, 0};
        play.NewGame("E01");
        Archive last;
        play.PlayUntil([&] {
            if (play.ScriptName() != "E01")
                return true;
            last = play.GetArchive();
            return false;
        });
        last.TargetIndex = 1530;
        made["E01"] = last;
        play.PlayUntil([&] {
            if (!play.State().IsFinished)
                last = play.GetArchive();
            return play.State().IsFinished;
        });
        last.TargetIndex = 1251;
        made["E02"] = last;
        return made;
    }();
    return archives;
}

void ReadOnePixel()
{
    Platform::RenderTexture::SetActive(nullptr);
    Platform::Texture2D pixel(1, 1);
    pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
}

// The window and the device outlive every scene.
struct GlContext {
    GlContext()
    {
        Platform::AssetStore::Shared().AddRoot(OSKELT_GENERATED_ASSET_DIR);
        Platform::TextureAssets::RegisterLoaders(Platform::AssetStore::Shared());
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
    }
    TestSupport::HeadlessGl Gl{{1920, 1080}, "load bench"};
};

GlContext& Context()
{
    static GlContext context;
    return context;
}

// The gameplay scene on the software renderer, standing at the game saved at the end of `script`.
class GlGameplay {
public:
    explicit GlGameplay(const std::string& script) : Saved(Prepare(script))
    {
        ResetGameServices(m_Folder.Path);
        CancelStack::Init();
        StageServices::Register();
        VNCoreServices::Defaults().GetScript = [](const std::string& name) { return ScriptManager::GetScript(name); };
        VNCoreServices::Defaults().ClearSpriteCache = [] { ResourcesManager::ClearCache(); };
        Runtime.Scenes().RegisterScene(c_GameplaySceneName, BuildGameplayScene);
        // As in the game: the object that drives the background loads stays across scene loads.
        Platform::GameObject* kept = Platform::GameObject::Create("AppEvents");
        kept->AddComponent<AppEventFunctionCallback>();
        Platform::World::Current().KeepAcrossLoads(*kept);
        GameplayManager::StartFromArchive = Saved;
        Runtime.Scenes().LoadSceneNow(c_GameplaySceneName);
        Host = GameplayManager::Instance();
        ShowAllPictures();
        Host->ResumeGame();
    }
    ~GlGameplay()
    {
        Runtime.Scenes().RegisterScene("Empty", [] {});
        Runtime.Scenes().LoadSceneNow("Empty");
        Platform::Tweens::KillAll();
        ResetGameServices();
    }

    /// With the story held where it was loaded, runs frames until no picture waits or loads,
    /// then one more, and waits for the GPU; returns the frames run.
    int ShowAllPictures()
    {
        Host->PauseGame();
        int frames = 0;
        do {
            Runtime.RunFrame(1.0 / 60);
            ++frames;
        } while ((!ResourcesManager::WaitingPaths().empty() || !ResourcesManager::LoadingPaths().empty()) && frames < 600);
        Runtime.RunFrame(1.0 / 60);
        ReadOnePixel();
        return frames + 1;
    }

    /// With the story held where it was loaded, runs frames at 60 a second (as the game's frame
    /// limiter would) until one shows the restored stage with all its pictures, and waits for the
    /// GPU; returns the frames run. Each frame's clock step is the real time since the one before.
    int DrawUntilRestored()
    {
        Host->PauseGame();
        const VNSceneManager& scenes = StageServices::Scenes(Host->Core());
        const auto c_Frame = std::chrono::duration<double>(1.0 / 60);
        int frames = 0;
        auto last = Clock::now() - std::chrono::duration_cast<Clock::duration>(c_Frame);
        do {
            const auto start = Clock::now();
            Runtime.RunFrame(std::chrono::duration<double>(start - last).count());
            last = start;
            ++frames;
            if (!scenes.IsRestoring())
                break;
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(c_Frame));
        } while (frames < 600);
        ReadOnePixel();
        return frames;
    }

    const Archive& Saved;  // first: the window, the saved games and the device precede the runtime
    Platform::Runtime Runtime;
    Platform::RenderPipeline Pipeline{Runtime};
    Platform::Input Keys{Runtime};
    Platform::UISystem Ui{Runtime};
    GameplayManager* Host = nullptr;

private:
    // The window and the saved games, made once, and the GL device made current.
    static const Archive& Prepare(const std::string& script)
    {
        GlContext& context = Context();
        const Archive& archive = LastCommandArchives().at(script);
        Platform::IRenderDevice::SetCurrent(&context.Gl.Device());
        return archive;
    }

    TestSupport::TempFolder m_Folder;
};

void EngineLoad(benchmark::State& state, const std::string& script)
{
    GlGameplay scene(script);
    const Archive& archive = scene.Saved;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Host->LoadFromArchive(archive);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        scene.ShowAllPictures();
        scene.Host->ResumeGame();
        state.ResumeTiming();
    }
    state.counters["Index"] = scene.Host->Core().Get<StateModel>().CommandIndex;
}

void FirstFrame(benchmark::State& state, const std::string& script)
{
    GlGameplay scene(script);
    const Archive& archive = scene.Saved;
    int frames = 0, preloadFrames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Host->LoadFromArchive(archive);
        frames = scene.DrawUntilRestored();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        preloadFrames = scene.ShowAllPictures();
        scene.Host->ResumeGame();
        state.ResumeTiming();
    }
    state.counters["Frames"] = frames;
    // Frames until the rest of the script's pictures had loaded in the background (cap 600).
    state.counters["PreloadFrames"] = preloadFrames;
}

void NewGame(benchmark::State& state, const std::string& script)
{
    GlGameplay scene(script);
    for (auto _ : state) {
        // The title fetches the script before it loads the scene.
        GameplayManager::StartFromScript = ScriptManager::GetScript(script);
        const auto start = Clock::now();
        scene.Runtime.Scenes().LoadSceneNow(c_GameplaySceneName);
        scene.Host = GameplayManager::Instance();
        scene.Runtime.RunFrame(1.0 / 60);
        ReadOnePixel();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

BENCHMARK_CAPTURE(EngineLoad, E01, "E01")->Name("EpisodeLoad/Engine/E01")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(EngineLoad, E02, "E02")->Name("EpisodeLoad/Engine/E02")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(FirstFrame, E01, "E01")->Name("EpisodeLoad/FirstFrame/E01")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(FirstFrame, E02, "E02")->Name("EpisodeLoad/FirstFrame/E02")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(NewGame, E01, "E01")->Name("EpisodeLoad/NewGame/E01")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(NewGame, E02, "E02")->Name("EpisodeLoad/NewGame/E02")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
