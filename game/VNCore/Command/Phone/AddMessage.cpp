#include "game/VNCore/Command/Phone/AddMessage.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddMessage::Execute() { ThrowCommandNotAvailable("AddMessage"); }

void AddMessage::Preload() {}

void AddMessage::End() {}

}  // namespace Oskelt
