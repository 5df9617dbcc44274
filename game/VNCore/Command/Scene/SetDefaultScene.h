#pragma once
// Sets the default scene key, both when the script is set and when executed.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class SetDefaultScene : public CommandBase, public CommandBase::IPreloadable {
public:
    /// Key that empty scene keys stand for.
    Platform::NullableString VNSceneKey;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;

    PLATFORM_RECORD_DERIVED(SetDefaultScene, CommandBase, VNSceneKey)
};

}  // namespace Oskelt
