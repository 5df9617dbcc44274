/*
 * Looks up the scene by key and has it remove the named picture.
 */
#include "game/VNCore/Command/Image/RemoveImage.h"

#include "game/VNCore/SceneSystem/VNSceneController.h"

namespace Oskelt {

void RemoveImage::Execute()
{
    GetScene(VNSceneKey.ValueOrEmpty()).RemoveImage(VNImageKey.ValueOrEmpty());
}

}  // namespace Oskelt
