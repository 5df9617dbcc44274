#pragma once
// Removes a picture from a scene at once.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveImage : public CommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Picture to remove.
    Platform::NullableString VNImageKey;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveImage, CommandBase, VNSceneKey, VNImageKey)
};

}  // namespace Oskelt
