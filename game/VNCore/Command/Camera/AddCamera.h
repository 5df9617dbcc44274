#pragma once
// Adds a camera to a scene (prepared when the script is set).

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddCamera : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Target scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Key of the new camera within the scene.
    Platform::NullableString VNCameraKey;

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Destroys the prepared object unless it was handed to its scene or manager.
    void Dispose() override;

private:
    PreparedStageObject m_Instance;

    PLATFORM_RECORD_DERIVED(AddCamera, CommandBase, VNSceneKey, VNCameraKey)
};

}  // namespace Oskelt
