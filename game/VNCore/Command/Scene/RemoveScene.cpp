#include "game/VNCore/Command/Scene/RemoveScene.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void RemoveScene::Execute() { ThrowCommandNotAvailable("RemoveScene"); }

}  // namespace Oskelt
