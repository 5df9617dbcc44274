/*
 * Removes a background by its key, with no wait, token or fade here.
 */
#include "game/VNCore/Command/BackGround/RemoveBackGround.h"

#include "game/VNCore/SceneSystem/VNSceneController.h"

namespace Oskelt {

void RemoveBackGround::Execute()
{
    GetScene(VNSceneKey.ValueOrEmpty()).RemoveBackGround(VNBackGroundKey.ValueOrEmpty());
}

}  // namespace Oskelt
