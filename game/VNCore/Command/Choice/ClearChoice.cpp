#include "game/VNCore/Command/Choice/ClearChoice.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void ClearChoice::Execute() { ThrowCommandNotAvailable("ClearChoice"); }

}  // namespace Oskelt
