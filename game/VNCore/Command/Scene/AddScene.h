#pragma once
// Adds a stage scene made from a template (prepared when the script is set).

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddScene : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Global key of the new scene.
    Platform::NullableString VNSceneKey;
    /// Scene template "Scene/" + name.
    Platform::NullableString SceneName;

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Destroys the prepared object unless it was handed to its scene or manager.
    void Dispose() override;

private:
    PreparedStageObject m_Instance;

    PLATFORM_RECORD_DERIVED(AddScene, CommandBase, VNSceneKey, SceneName)
};

}  // namespace Oskelt
