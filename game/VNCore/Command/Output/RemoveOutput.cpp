#include "game/VNCore/Command/Output/RemoveOutput.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void RemoveOutput::Execute() { ThrowCommandNotAvailable("RemoveOutput"); }

}  // namespace Oskelt
