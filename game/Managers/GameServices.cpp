/*
 * Connects the static services to the scene manager, the file dialog and the engine's service
 * slots at start-up, and returns them to their first state for tests. Work that has to wait for a
 * loaded scene is queued as a hook, while the other assignments take effect during the call
 * itself. The engine side holds only functions, so it reaches scripts, sprites and fonts without
 * naming the managers behind them.
 */
#include "game/Managers/GameServices.h"

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/AtomicFile.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/Managers/Static/CharacterManager.h"
#include "game/Managers/Static/CustomFontManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Managers/Static/HasReadManager.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "game/Managers/Static/ResourcesManager.h"
#include "game/Managers/Static/ScreenManager.h"
#include "game/Managers/Static/ScriptManager.h"
#include "game/Managers/Static/VoiceManager.h"
#include "game/Settings/AudioSettings.h"
#include "game/Settings/GameplaySettings.h"
#include "game/Settings/GraphicsSettings.h"
#include "game/Settings/JoystickSettings.h"
#include "game/Settings/MouseSettings.h"
#include "game/Settings/TextSettings.h"
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "platform/App/FileDialog.h"
#include "platform/Core/SceneManager.h"

namespace Oskelt {

void RegisterGameServiceSetups(Platform::SceneManager& scenes)
{
    scenes.AddAfterFirstSceneLoadHook([] { CancelStack::Init(); });
    scenes.AddAfterFirstSceneLoadHook([] { HasReadManager::Initialize(); });
    // Main adds its windowed hook after this call, and it overrides the stored screen mode only if
    // it runs after the set-up registered here.
    ScreenManager::RegisterSetup(scenes);
    scenes.AddAfterFirstSceneLoadHook([] { CustomFontManager::Initialize(); });
    // A dialog is made for each request. Any result other than Chosen becomes an empty path list,
    // so a cancelled dialog and a failed one look the same to the caller.
    DataManager::SetFileDialog([](const OpenFileDialogRequest& request) {
        const Platform::FileDialogResult result = Platform::CreateSystemFileDialog()->OpenFile(request);
        return result.Status == Platform::FileDialogStatus::Chosen ? result.Paths : std::vector<std::string>{};
    });
    VNCoreServices::Defaults().GetScript = [](const std::string& name) { return ScriptManager::GetScript(name); };
    VNCoreServices::Defaults().ClearSpriteCache = [] { ResourcesManager::ClearCache(); };
    // The subscriber gets back a function that removes exactly its own handler. The id is captured
    // by value, so that function stays usable after this call has returned.
    VNCoreServices::Defaults().SubscribeFontChanged = [](std::function<void()> handler) -> std::function<void()> {
        const auto id = CustomFontManager::OnFontChanged.Subscribe(std::move(handler));
        return [id] { CustomFontManager::OnFontChanged.Unsubscribe(id); };
    };
    StageServices::Register();
}

void ResetGameServices(const std::filesystem::path& dataRoot)
{
    // Users of other services first, the data folder last.
    CancelStack::Reset();
    HasReadManager::Reset();
    ScriptManager::Reset();
    ResourcesManager::Reset();
    CustomFontManager::Reset();
    VoiceManager::UseAssetStore(nullptr);
    ScriptManager::UseAssetStore(nullptr);
    CharacterManager::UseAssetStore(nullptr);
    ArchiveManager::Reset();
    AudioSettings::Reset();
    GameplaySettings::Reset();
    GraphicsSettings::Reset();
    TextSettings::Reset();
    JoystickSettings::Reset();
    MouseSettings::Reset();
    PrefsManager::Reset();
    AppEventFunctionCallback::Reset();
    SetAtomicWriteFaultHook(nullptr);
    DataManager::Reset();
    DataManager::PathDatabase::UseRootPath(dataRoot);
}

}  // namespace Oskelt
