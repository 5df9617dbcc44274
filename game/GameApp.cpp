#include "game/GameApp.h"

#include <algorithm>
#include <filesystem>

#include "game/Managers/GameServices.h"
#include "game/Managers/Static/ScreenManager.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Scene/ShellScenes.h"
#include "platform/App/MemoryPolicy.h"
#include "platform/App/AppFolders.h"
#include "platform/App/Application.h"
#include "platform/App/MainLoop.h"
#include "platform/App/Window.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Input/Input.h"
#include "platform/Render/GlRenderDevice.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/TextureAssets.h"
#include "platform/UI/UISystem.h"

namespace Oskelt {

void RunGame(const CommandLineOptions& options, const GameDriver& driver)
{
    Platform::MemoryPolicy::ReturnLargeBlocksToSystem();
    if (options.DataDir)
        Platform::AppFolders::SetPersistentDataPath(*options.DataDir);
    // Creates the folder now, so that one that cannot be made is reported before the window opens.
    Platform::AppFolders::PersistentDataPath();

    // The window outlives the runtime: objects release their GL resources when the world ends. It
    // opens at the stored resolution, so that the window settings applied later need not move it.
    Platform::WindowSettings windowSettings;
    windowSettings.Size = ScreenManager::SizeOf(ScreenManager::StoredResolution());
    Platform::Window window(windowSettings);
    Platform::Log::Info("Oskelt " + std::string(Platform::AppFolders::Version()) + ", " + window.Gl().Description());
    Platform::Application application;
    application.AttachWindow(&window);
    // The device outlives the runtime too; it must be current before any picture is made.
    Platform::GlRenderDevice device(window.Gl());
    Platform::IRenderDevice::SetCurrent(&device);
    // Pictures and music made at build time come after the package's own files.
    const auto& roots = Platform::AssetStore::Shared().Roots();
    if (std::find(roots.begin(), roots.end(), std::filesystem::path(OSKELT_GENERATED_ASSET_DIR)) == roots.end())
        Platform::AssetStore::Shared().AddRoot(OSKELT_GENERATED_ASSET_DIR);
    Platform::TextureAssets::RegisterLoaders(Platform::AssetStore::Shared());
    Platform::AudioClipAssets::RegisterLoaders(Platform::AssetStore::Shared());
    Platform::Runtime runtime;
    Platform::RenderPipeline renderPipeline(runtime);
    Platform::Input input(runtime);
    Platform::UISystem ui(runtime);
    Platform::MainLoop loop(runtime, application, input, &window);

    RegisterGameServiceSetups(runtime.Scenes());
    // After the window settings were applied: the command line wins over the stored screen mode.
    if (options.Windowed)
        runtime.Scenes().AddAfterFirstSceneLoadHook(
            [&application] { application.SetFullScreenMode(Platform::FullScreenMode::Windowed); });
    RegisterShellScenes(runtime.Scenes());
    if (driver)
        driver(runtime);
    runtime.Scenes().LoadSceneNow(c_SplashSceneName);
    loop.Run(options.Frames);
}

}  // namespace Oskelt
