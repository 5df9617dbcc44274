// Entry point of the game: reads the command line, opens the window and runs the frame
// loop until the game quits.

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <span>
#include <string>

#include "game/CommandLine.h"
#include "game/Managers/GameServices.h"
#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "platform/App/AppFolders.h"
#include "platform/App/Application.h"
#include "platform/App/MainLoop.h"
#include "platform/App/MemoryPolicy.h"
#include "platform/App/Window.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/UI/UISystem.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Render/GlRenderDevice.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/TextureAssets.h"

namespace {

void RunGame(const Oskelt::CommandLineOptions& options)
{
    if (options.DataDir)
        Platform::AppFolders::SetPersistentDataPath(*options.DataDir);
    // Creates the folder now, so that one that cannot be made is reported before the window opens.
    Platform::AppFolders::PersistentDataPath();

    // The window outlives the runtime: objects release their GL resources when the world ends.
    Platform::Window window;
    Platform::Log::Info("Oskelt " + std::string(Platform::AppFolders::Version()) + ", " + window.Gl().Description());
    Platform::Application application;
    application.AttachWindow(&window);
    // The device outlives the runtime too; it must be current before any picture is made.
    Platform::GlRenderDevice device(window.Gl());
    Platform::IRenderDevice::SetCurrent(&device);
    // Pictures and music made at build time come after the package's own files.
    Platform::AssetStore::Shared().AddRoot(OSKELT_GENERATED_ASSET_DIR);
    Platform::TextureAssets::RegisterLoaders(Platform::AssetStore::Shared());
    Platform::AudioClipAssets::RegisterLoaders(Platform::AssetStore::Shared());
    Platform::Runtime runtime;
    Platform::RenderPipeline renderPipeline(runtime);
    Platform::Input input(runtime);
    Platform::UISystem ui(runtime);
    Platform::MainLoop loop(runtime, application, input, &window);

    Oskelt::RegisterGameServiceSetups(runtime.Scenes());
    // After the window settings were applied: the command line wins over the stored screen mode.
    if (options.Windowed)
        runtime.Scenes().AddAfterFirstSceneLoadHook(
            [&application] { application.SetFullScreenMode(Platform::FullScreenMode::Windowed); });
    // The game's own splash scene replaces this one once it exists; what stays from it is the
    // object kept across scene loads that carries the application-event bridge.
    runtime.Scenes().RegisterScene("SplashScene", [] {
        Platform::GameObject* kept = Platform::GameObject::Create("AppEvents");
        kept->AddComponent<Oskelt::AppEventFunctionCallback>();
        Platform::World::Current().KeepAcrossLoads(*kept);
    });
    runtime.Scenes().RegisterScene(Oskelt::c_GameplaySceneName, Oskelt::BuildGameplayScene);
    runtime.Scenes().LoadSceneNow("SplashScene");
    loop.Run(options.Frames);
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::MemoryPolicy::ReturnLargeBlocksToSystem();
    Oskelt::CommandLineOptions options;
    try {
        options = Oskelt::ParseCommandLine(std::span<const char* const>(argv + 1, static_cast<size_t>(argc - 1)));
    } catch (const Oskelt::CommandLineError& error) {
        std::fprintf(stderr, "oskelt: %s\nTry 'oskelt --help' for the options.\n", error.what());
        return 2;
    }
    if (options.ShowHelp) {
        std::fputs(Oskelt::CommandLineHelp().c_str(), stdout);
        return 0;
    }
    int status = 0;
    try {
        RunGame(options);
    } catch (const std::exception& error) {
        Platform::Log::Error(error.what());
        status = 1;
    }
    Platform::AudioDevice::Shutdown();
    SDL_Quit();
    return status;
}
