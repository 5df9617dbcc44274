#include "game/VNCore/Command/BackGround/AddBackGround.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void AddBackGround::Execute() { ThrowCommandNotAvailable("AddBackGround"); }

void AddBackGround::Preload() {}

void AddBackGround::Dispose() {}

}  // namespace Oskelt
