#pragma once
// Start-up and test hooks of the game services as a whole.

#include <filesystem>

namespace Platform {
class SceneManager;
}

namespace Oskelt {

/// Registers the services' once-only set-ups (the back/cancel stack, the read-line record) to run
/// after the first scene has loaded, and hands the engine the script registry. Start-up calls it
/// once, before the first scene loads.
void RegisterGameServiceSetups(Platform::SceneManager& scenes);

/// Resets every static game service to its state before first use and points the data folder at
/// `dataRoot` (empty: the platform's persistent data folder). For tests.
void ResetGameServices(const std::filesystem::path& dataRoot = {});

}  // namespace Oskelt
