/*
 * Writes the same key to the scene manager at preload and again at execution, so the second write
 * overrides any key set in between.
 */
#include "game/VNCore/Command/Scene/SetDefaultScene.h"

#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"

namespace Oskelt {

void SetDefaultScene::Preload()
{
    StageServices::Scenes(*Core()).SetDefaultSceneKey(VNSceneKey);
}

void SetDefaultScene::Execute()
{
    StageServices::Scenes(*Core()).SetDefaultSceneKey(VNSceneKey);
}

}  // namespace Oskelt
