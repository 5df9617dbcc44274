#include "game/VNCore/Command/Scene/AddScene.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddScene::Execute() { ThrowCommandNotAvailable("AddScene"); }

void AddScene::Preload() {}

void AddScene::Dispose() {}

}  // namespace Oskelt
