#include "game/VNCore/Command/BackGround/RemoveBackGround.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void RemoveBackGround::Execute() { ThrowCommandNotAvailable("RemoveBackGround"); }

}  // namespace Oskelt
