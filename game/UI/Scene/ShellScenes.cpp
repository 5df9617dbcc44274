/*
 * Fills the scene table with builder functions, so that a later load by name can run the matching
 * one.
 */
#include "game/UI/Scene/ShellScenes.h"

#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/MenuBuilder.h"
#include "game/UI/Common/ShellScreens.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/UI/Scene/SplashScene/SplashSceneBuilder.h"
#include "game/UI/Scene/TitleScene/TitleSceneBuilder.h"
#include "platform/Core/SceneManager.h"

namespace Oskelt {

void RegisterShellScenes(Platform::SceneManager& scenes)
{
    scenes.RegisterScene(c_SplashSceneName, BuildSplashScene);
    scenes.RegisterScene(c_TitleSceneName, BuildTitleScene);
    // The story with the menu over it.
    scenes.RegisterScene(c_GameplaySceneName, [] {
        // Two builders run as one scene, so loading the story by name also brings its menu.
        BuildGameplayScene();
        BuildMenu();
    });
    // A static member, so no GameplayManager has to exist yet.
    GameplayManager::Screens = std::make_shared<ShellScreens>();
}

}  // namespace Oskelt
