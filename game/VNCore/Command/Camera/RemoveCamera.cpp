/*
 * Finds the scene by its key and passes it the camera key to remove.
 */
#include "game/VNCore/Command/Camera/RemoveCamera.h"

#include "game/VNCore/SceneSystem/VNSceneController.h"

namespace Oskelt {

void RemoveCamera::Execute()
{
    GetScene(VNSceneKey.ValueOrEmpty()).RemoveCamera(VNCameraKey.ValueOrEmpty());
}

}  // namespace Oskelt
