#include "game/VNCore/Command/Phone/ClosePhone.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void ClosePhone::Execute() { ThrowCommandNotAvailable("ClosePhone"); }

void ClosePhone::End() {}

}  // namespace Oskelt
