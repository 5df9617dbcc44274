#pragma once
// What the shell screens need of the gameplay scene: whether its host is alive (and then its
// pause, resume, current position and in-place load), and the start request that the title, the
// splash and the save page leave for it before they load "GameplayScene". Main thread only.

#include <memory>
#include <optional>

#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/VNCore/SharedData/Archive.h"

namespace Oskelt {

class ScriptModel;

/// Scene names of the game.
inline constexpr const char* c_SplashSceneName = "SplashScene";
inline constexpr const char* c_TitleSceneName = "TitleScene";

/// The gameplay host as the menu and its pages use it.
class IGameplayHost {
public:
    virtual ~IGameplayHost() = default;
    /// Pauses the story (time scale 0).
    virtual void PauseGame() = 0;
    /// Resumes the story.
    virtual void ResumeGame() = 0;
    /// The engine's current position.
    virtual Archive GetArchive() = 0;
    /// Replays a saved position in the running scene.
    virtual void LoadFromArchive(const Archive& archive) = 0;
};

namespace GameplayLink {

/// The live gameplay host (the gameplay scene's GameplayManager), or null outside that scene.
IGameplayHost* Host();
/// Puts `host` in place of the gameplay scene's host (tests; null: the real one again).
void SetHost(IGameplayHost* host);

/// Asks the next gameplay scene to start `script` (a new story).
void RequestStartFromScript(std::shared_ptr<ScriptModel> script);
/// Asks the next gameplay scene to start from `archive` (a save or the automatic save).
void RequestStartFromArchive(Archive archive);
/// The script start request left and not yet taken (GameplayManager::StartFromScript).
std::shared_ptr<ScriptModel>& PendingScript();
/// The archive start request left and not yet taken (GameplayManager::StartFromArchive).
std::optional<Archive>& PendingArchive();

}  // namespace GameplayLink
}  // namespace Oskelt
