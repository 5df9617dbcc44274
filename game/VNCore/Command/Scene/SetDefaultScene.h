#pragma once
// Sets the default scene key, both when the script is set and when executed.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class SetDefaultScene : public CommandBase, public CommandBase::IPreloadable {
public:
    /// Key that empty scene keys stand for.
    Platform::NullableString VNSceneKey;

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;

    PLATFORM_RECORD_DERIVED(SetDefaultScene, CommandBase, VNSceneKey)
};

}  // namespace Oskelt
