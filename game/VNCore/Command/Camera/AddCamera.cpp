#include "game/VNCore/Command/Camera/AddCamera.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddCamera::Execute() { ThrowCommandNotAvailable("AddCamera"); }

void AddCamera::Preload() {}

void AddCamera::Dispose() {}

}  // namespace Oskelt
