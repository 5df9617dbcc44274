#include "game/VNCore/Command/Image/AddImage.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddImage::Execute() { ThrowCommandNotAvailable("AddImage"); }

void AddImage::Preload() {}

void AddImage::Dispose() {}

}  // namespace Oskelt
