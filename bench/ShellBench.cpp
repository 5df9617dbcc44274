// The game's shell as a player meets it.
//   StartToTitleFrame     the whole process, from its start (a fresh process each run: dynamic
//                         loading, the window, services, splash and title, headless) until the
//                         title's first frame is presented, the splash pictures skipped by a key
//                         (a returning player); reports the process's peak memory at that point
//                         (PeakMiB) and once the window and its GL context were made (WindowMiB).
//                         Budget: 300 ms, 110 MiB.
//   OpenSavePage100Slots  the menu opened on the save/load page with 100 used slots, drawn by the
//                         GL device at 1920 x 1080: the time of opening it and drawing the next
//                         frame (budget 16 ms of CPU), and the time until every visible row's
//                         thumbnail is in (budget 200 ms).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <filesystem>
#include <thread>
#include <vector>

#include "bench/ChildProcess.h"
#include "game/GameApp.h"
#include "game/Managers/GameServices.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "game/UI/Common/ArchivePage.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/SharedServices.h"
#include "game/UI/Scene/SplashScene/SplashManager.h"
#include "platform/App/Application.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"
#include "platform/Input/Input.h"
#include "platform/App/Window.h"
#include "platform/Render/GlRenderDevice.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/HeadlessGl.h"
#include "tests/Support/TempFolder.h"


namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// CPU time the calling thread has used, in milliseconds.
double MainThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

constexpr const char* c_TitleChildFlag = "--title-frame-child";

// The child's side of StartToTitleFrame: the game on `data` with the splash skipped by a key in
// every frame; once the title's first frame is presented, writes "<PeakMiB> <WindowMiB>" to
// `report` and quits.
int RunToTitleFrame(const fs::path& data, int report)
{
    Oskelt::ResetGameServices(data);
    Oskelt::PrefsManager::SetBool(Oskelt::SplashManager::IsFirstLoad, false);  // a returning player
    Oskelt::CommandLineOptions options;
    options.DataDir = data;
    options.Frames = 600;
    bool reported = false;
    Oskelt::RunGame(options, [&](Platform::Runtime& runtime) {
        const double windowMiB = PeakMiB();
        runtime.AddPhaseHandler(Platform::FramePhase::PerFrameEvent, [] {
            if (Platform::Runtime::Current().Scenes().ActiveSceneName() == Oskelt::c_TitleSceneName)
                return;
            // A key every frame: each skips the picture showing.
            Platform::Input::Current().QueueKey(Platform::KeyCode::Space, true);
            Platform::Input::Current().QueueKey(Platform::KeyCode::Space, false);
        });
        // Added after the frame loop's own presenting step, so this runs once the frame is out.
        runtime.AddPhaseHandler(Platform::FramePhase::Present, [&, windowMiB] {
            if (reported || Platform::Runtime::Current().Scenes().ActiveSceneName() != Oskelt::c_TitleSceneName)
                return;
            reported = true;
            const std::string line = std::to_string(PeakMiB()) + " " + std::to_string(windowMiB) + "\n";
            if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                std::perror("report");
            Platform::Application::Current().Quit();
        });
    });
    Oskelt::ResetGameServices();
    return reported ? 0 : 1;
}

struct TitleFrameRun {
    double Seconds = 0;
    double PeakMiB = 0;
    double WindowMiB = 0;
};

// Starts this program as the child above and times it from the spawn to its report.
std::optional<TitleFrameRun> SpawnToTitleFrame(const fs::path& data)
{
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::optional<Bench::ChildReport> report = Bench::SpawnForReport({self, c_TitleChildFlag, data.string()});
    TitleFrameRun run;
    if (!report || std::sscanf(report->Line.c_str(), "%lf %lf", &run.PeakMiB, &run.WindowMiB) != 2)
        return std::nullopt;
    run.Seconds = report->Seconds;
    return run;
}

void StartToTitleFrame(benchmark::State& state)
{
    const TestSupport::TempFolder folder;
    const fs::path& data = folder.Path;
    for (auto _ : state) {
        const std::optional<TitleFrameRun> run = SpawnToTitleFrame(data);
        if (!run) {
            state.SkipWithError("the game did not reach the title");
            break;
        }
        state.SetIterationTime(run->Seconds);
        state.counters["PeakMiB"] = run->PeakMiB;
        state.counters["WindowMiB"] = run->WindowMiB;
    }
}

void OpenSavePage100Slots(benchmark::State& state)
{
    const TestSupport::TempFolder folder;
    const fs::path& data = folder.Path;
    Oskelt::ResetGameServices(data);
    {
        Platform::Texture2D picture(960, 540);
        for (int y = 0; y < 540; ++y)
            for (int x = 0; x < 960; ++x)
                picture.SetPixel32(x, y, {static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 3), 160, 255});
        for (int i = 0; i < 100; ++i) {
            Oskelt::Archive archive;
            archive.ScriptName = "E01";
            Oskelt::ArchiveManager::SaveArchive(archive, &picture, i);
        }
    }
    // The GL device on a headless window of the game's default size: the screen copy and the blur
    // run as they do in the game.
    std::optional<Platform::Window> window(std::in_place, Platform::WindowSettings{"save page bench", {1920, 1080}});
    // As in the game: the settings page applies the stored window mode when it binds its controls.
    std::optional<Platform::Application> application(std::in_place);
    application->AttachWindow(&*window);
    std::optional<Platform::GlRenderDevice> device(std::in_place, window->Gl());
    Platform::IRenderDevice::SetCurrent(&*device);
    // The game's pictures, as the game finds them (the help and gallery pages show some).
    Platform::AssetStore::Shared().AddRoot(OSKELT_GENERATED_ASSET_DIR);
    Platform::TextureAssets::RegisterLoaders(Platform::AssetStore::Shared());
    double thumbnailsMs = 0;
    double mainThreadMs = 0;
    {
        Platform::Runtime core;
        Platform::Input input(core);
        Platform::UISystem ui(core);
        core.Scenes().RegisterScene("Menu", [] {
            if (Oskelt::PopupWindowManager::Instance() == nullptr)
                Platform::World::Current().KeepAcrossLoads(*Oskelt::BuildSharedServices());
            Oskelt::BuildMenu();
        });
        for (auto _ : state) {
            core.Scenes().LoadSceneNow("Menu");
            core.RunFrame(1.0 / 60);
            const auto cpuStart = Clock::now();
            const double threadStart = MainThreadCpuMs();
            Oskelt::MenuManager::Instance()->OpenMenu();
            Oskelt::MenuManager::Instance()->SwitchPage(Oskelt::MenuPageIndex::Archive, false);
            core.RunFrame(1.0 / 60);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - cpuStart).count());
            mainThreadMs = MainThreadCpuMs() - threadStart;
            auto& page = *static_cast<Oskelt::ArchivePage*>(Oskelt::MenuManager::Instance()->m_PageArray[1].Get());
            auto allIn = [&] {
                for (int row : page.DrawnRows())
                    if (!page.ScreenshotCache[static_cast<size_t>(row)])
                        return false;
                return true;
            };
            while (!allIn() && Clock::now() - cpuStart < std::chrono::seconds(5)) {
                core.RunFrame(1.0 / 60);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            thumbnailsMs = std::chrono::duration<double, std::milli>(Clock::now() - cpuStart).count();
            core.Scenes().LoadSceneNow("Menu");  // a fresh page each time: nothing cached
        }
        state.counters["ThumbnailsInMs"] = thumbnailsMs;
        // The frame's own work; the process's CPU time adds the software renderer's threads.
        state.counters["MainThreadCpuMs"] = mainThreadMs;
    }
    Platform::RenderTexturePool::Shared().Trim();
    Platform::IRenderDevice::SetCurrent(nullptr);
    device.reset();
    application.reset();
    window.reset();
    Oskelt::ResetGameServices();
}

}  // namespace

int main(int argc, char** argv)
{
    TestSupport::UseHeadlessVideo();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc == 4 && std::strcmp(argv[1], c_TitleChildFlag) == 0)
        return RunToTitleFrame(argv[2], std::atoi(argv[3]));
    benchmark::RegisterBenchmark("StartToTitleFrame", StartToTitleFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("OpenSavePage100Slots", OpenSavePage100Slots)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
