#include "game/VNCore/Command/Image/RemoveImage.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void RemoveImage::Execute() { ThrowCommandNotAvailable("RemoveImage"); }

}  // namespace Oskelt
