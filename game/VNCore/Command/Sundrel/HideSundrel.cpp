#include "game/VNCore/Command/Sundrel/HideSundrel.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void HideSundrel::Execute() { ThrowCommandNotAvailable("HideSundrel"); }

}  // namespace Oskelt
