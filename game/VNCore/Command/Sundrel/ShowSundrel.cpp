#include "game/VNCore/Command/Sundrel/ShowSundrel.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void ShowSundrel::Execute() { ThrowCommandNotAvailable("ShowSundrel"); }

}  // namespace Oskelt
