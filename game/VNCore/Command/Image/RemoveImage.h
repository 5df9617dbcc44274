#pragma once
// Removes a picture from a scene at once.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveImage : public CommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Picture to remove.
    Platform::NullableString VNImageKey;

    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveImage, CommandBase, VNSceneKey, VNImageKey)
};

}  // namespace Oskelt
