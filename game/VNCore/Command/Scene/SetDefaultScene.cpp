#include "game/VNCore/Command/Scene/SetDefaultScene.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void SetDefaultScene::Execute() { ThrowCommandNotAvailable("SetDefaultScene"); }

void SetDefaultScene::Preload() {}

}  // namespace Oskelt
