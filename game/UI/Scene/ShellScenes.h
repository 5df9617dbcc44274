#pragma once
// Registers the scenes of the game's shell under their names.

namespace Platform {
class SceneManager;
}

namespace Oskelt {

/// Registers "SplashScene", "TitleScene" and "GameplayScene" (with the menu), and gives the
/// gameplay host the screens it opens.
void RegisterShellScenes(Platform::SceneManager& scenes);

}  // namespace Oskelt
