#include "game/VNCore/Command/Output/AddOutput.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddOutput::Execute() { ThrowCommandNotAvailable("AddOutput"); }

void AddOutput::Preload() {}

void AddOutput::Dispose() {}

}  // namespace Oskelt
