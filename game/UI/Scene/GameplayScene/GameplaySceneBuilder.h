#pragma once
// Builds the gameplay scene ("GameplayScene") at the 2400 × 1350 reference size: the stage area
// and the output parents, the dialog box with its name plate and avatar, the toolbar with its
// hover text, the overlay with its own box and 0.9-scale outputs, the choice panel and the episode
// cover, and the host that wires them. Pictures are looked up under "UI/Gameplay/"; a missing one
// leaves its flat colour.

#include <string>

namespace Platform {
class Transform;
}

namespace Oskelt {

class DialogBoxController;

/// The scene's name.
inline constexpr const char* c_GameplaySceneName = "GameplayScene";

/// Builds every object of the gameplay scene in the current world (the scene builder).
void BuildGameplayScene();

/// Builds one dialog box under `parent` (the normal box, the overlay's, the quiz help's).
DialogBoxController* BuildDialogBox(Platform::Transform* parent, const std::string& name);

}  // namespace Oskelt
