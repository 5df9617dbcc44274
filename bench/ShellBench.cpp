// The game's shell as a player meets it.
//   StartToTitleFrame     the real start-up (window, services, splash, title, headless) until
//                         the title's first frame is drawn, the splash pictures skipped by a key
//                         (a returning player); reports the peak memory of the process at that
//                         point. Budget: 300 ms, 110 MiB.
//   OpenSavePage100Slots  the menu opened on the save/load page with 100 used slots, drawn by the
//                         GL device at 1920 x 1080: the time of opening it and drawing the next
//                         frame (budget 16 ms of CPU), and the time until every visible row's
//                         thumbnail is in (budget 200 ms).

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <filesystem>
#include <thread>

#include "bench/HeadlessGl.h"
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
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"
#include "platform/Input/Input.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/UISystem.h"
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

void StartToTitleFrame(benchmark::State& state)
{
    const TestSupport::TempFolder folder;
    const fs::path& data = folder.Path;
    double peak = 0;
    for (auto _ : state) {
        Oskelt::ResetGameServices(data);
        Oskelt::PrefsManager::SetBool(Oskelt::SplashManager::IsFirstLoad, false);  // a returning player
        Oskelt::CommandLineOptions options;
        options.DataDir = data;
        options.Frames = 600;
        const Clock::time_point start = Clock::now();
        Clock::duration toTitle{};
        Oskelt::RunGame(options, [&](Platform::Runtime& runtime) {
            runtime.AddPhaseHandler(Platform::FramePhase::PerFrameEvent, [&] {
                Platform::Runtime& now = Platform::Runtime::Current();
                if (now.Scenes().ActiveSceneName() == Oskelt::c_TitleSceneName) {
                    if (toTitle == Clock::duration{}) {
                        toTitle = Clock::now() - start;  // the title's first frame follows in this one
                        peak = PeakMiB();
                        Platform::Application::Current().Quit();
                    }
                } else {
                    // A key every frame: each skips the picture showing.
                    Platform::Input::Current().QueueKey(Platform::KeyCode::Space, true);
                    Platform::Input::Current().QueueKey(Platform::KeyCode::Space, false);
                }
            });
        });
        state.SetIterationTime(std::chrono::duration<double>(toTitle).count());
    }
    state.counters["PeakMiB"] = peak;
    Oskelt::ResetGameServices();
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
    std::optional<Bench::HeadlessGl> gl(std::in_place, glm::ivec2{1920, 1080}, "save page bench");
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
    gl.reset();
    Oskelt::ResetGameServices();
}

}  // namespace

int main(int argc, char** argv)
{
    Bench::UseHeadlessVideo();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::RegisterBenchmark("StartToTitleFrame", StartToTitleFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("OpenSavePage100Slots", OpenSavePage100Slots)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
