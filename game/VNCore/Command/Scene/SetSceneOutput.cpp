#include "game/VNCore/Command/Scene/SetSceneOutput.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void SetSceneOutput::Execute() { ThrowCommandNotAvailable("SetSceneOutput"); }

}  // namespace Oskelt
