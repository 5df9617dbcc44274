#pragma once
// Registers the scenes of the game's shell under their names.

namespace Platform {
class SceneManager;
}

namespace Oskelt {

/// Registers "SplashScene" and "TitleScene".
void RegisterShellScenes(Platform::SceneManager& scenes);

}  // namespace Oskelt
