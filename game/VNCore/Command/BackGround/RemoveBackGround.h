#pragma once
// Removes a background from a scene at once.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveBackGround : public CommandBase {
public:
    /// Background to remove.
    Platform::NullableString VNBackGroundKey;
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;

    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveBackGround, CommandBase, VNBackGroundKey, VNSceneKey)
};

}  // namespace Oskelt
