#include "game/UI/Scene/ShellScenes.h"

#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Scene/SplashScene/SplashSceneBuilder.h"
#include "game/UI/Scene/TitleScene/TitleSceneBuilder.h"
#include "platform/Core/SceneManager.h"

namespace Oskelt {

void RegisterShellScenes(Platform::SceneManager& scenes)
{
    scenes.RegisterScene(c_SplashSceneName, BuildSplashScene);
    scenes.RegisterScene(c_TitleSceneName, BuildTitleScene);
}

}  // namespace Oskelt
