#pragma once
// The whole game: the window, the engine's services, the game's scenes from the splash on, and
// the frame loop until the game quits.

#include <functional>

#include "game/CommandLine.h"

namespace Platform {
class Runtime;
}

namespace Oskelt {

/// Called once the scenes are registered, before the splash loads (automated runs hook in here).
using GameDriver = std::function<void(Platform::Runtime& runtime)>;

/// Runs the game with `options` until it quits.
void RunGame(const CommandLineOptions& options, const GameDriver& driver = {});

}  // namespace Oskelt
