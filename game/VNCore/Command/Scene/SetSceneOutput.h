#pragma once
// Makes a scene render into an output.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class SetSceneOutput : public CommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Output the scene renders into.
    Platform::NullableString OutputKey;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(SetSceneOutput, CommandBase, VNSceneKey, OutputKey)
};

}  // namespace Oskelt
