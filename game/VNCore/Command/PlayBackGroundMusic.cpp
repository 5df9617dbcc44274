#include "game/VNCore/Command/PlayBackGroundMusic.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void PlayBackGroundMusic::Execute() { ThrowCommandNotAvailable("PlayBackGroundMusic"); }

void PlayBackGroundMusic::Preload() {}

}  // namespace Oskelt
