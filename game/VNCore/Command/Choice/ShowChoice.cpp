#include "game/VNCore/Command/Choice/ShowChoice.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void ShowChoice::Execute() { ThrowCommandNotAvailable("ShowChoice"); }

void ShowChoice::End() {}

}  // namespace Oskelt
