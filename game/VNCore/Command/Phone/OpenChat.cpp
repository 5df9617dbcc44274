#include "game/VNCore/Command/Phone/OpenChat.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void OpenChat::Execute() { ThrowCommandNotAvailable("OpenChat"); }

}  // namespace Oskelt
