#pragma once
// Removes a camera from a scene at once.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveCamera : public CommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Camera to remove.
    Platform::NullableString VNCameraKey;

    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveCamera, CommandBase, VNSceneKey, VNCameraKey)
};

}  // namespace Oskelt
