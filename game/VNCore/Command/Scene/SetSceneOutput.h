#pragma once
// Makes a scene render into an output.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class SetSceneOutput : public CommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Output the scene renders into.
    Platform::NullableString OutputKey;

    /// Performs the command.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(SetSceneOutput, CommandBase, VNSceneKey, OutputKey)
};

}  // namespace Oskelt
