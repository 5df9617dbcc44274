#pragma once
// Removes a stage scene with everything on it.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveScene : public CommandBase {
public:
    /// Global key of the scene to remove.
    Platform::NullableString SceneKey;

    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveScene, CommandBase, SceneKey)
};

}  // namespace Oskelt
