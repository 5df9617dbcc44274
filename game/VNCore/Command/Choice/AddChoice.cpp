#include "game/VNCore/Command/Choice/AddChoice.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddChoice::Execute() { ThrowCommandNotAvailable("AddChoice"); }

}  // namespace Oskelt
