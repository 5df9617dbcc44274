#include "game/VNCore/Command/Phone/OpenPhone.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void OpenPhone::Execute() { ThrowCommandNotAvailable("OpenPhone"); }

}  // namespace Oskelt
