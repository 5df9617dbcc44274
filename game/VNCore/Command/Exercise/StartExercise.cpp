#include "game/VNCore/Command/Exercise/StartExercise.h"

#include "game/VNCore/Command/CommandNotAvailable.h"

namespace Oskelt {

void StartExercise::Execute() { ThrowCommandNotAvailable("StartExercise"); }

void StartExercise::Preload() {}

void StartExercise::End() {}

}  // namespace Oskelt
