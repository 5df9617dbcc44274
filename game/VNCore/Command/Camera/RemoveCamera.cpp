#include "game/VNCore/Command/Camera/RemoveCamera.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void RemoveCamera::Execute() { ThrowCommandNotAvailable("RemoveCamera"); }

}  // namespace Oskelt
