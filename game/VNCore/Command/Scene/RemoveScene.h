#pragma once
// Removes a stage scene with everything on it.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveScene : public CommandBase {
public:
    /// Global key of the scene to remove.
    Platform::NullableString SceneKey;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(RemoveScene, CommandBase, SceneKey)
};

}  // namespace Oskelt
