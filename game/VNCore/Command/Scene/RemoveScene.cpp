/*
 * Passes SceneKey to the scene manager when executed; a null key goes as an empty string.
 */
#include "game/VNCore/Command/Scene/RemoveScene.h"

#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"

namespace Oskelt {

void RemoveScene::Execute()
{
    StageServices::Scenes(*Core()).RemoveScene(SceneKey.ValueOrEmpty());
}

}  // namespace Oskelt
