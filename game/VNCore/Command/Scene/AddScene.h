#pragma once
// Adds a stage scene made from a template (prepared when the script is set).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddScene : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Global key of the new scene.
    Platform::NullableString VNSceneKey;
    /// Scene template "Scene/" + name.
    Platform::NullableString SceneName;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing is prepared yet, so nothing to release.
    void Dispose() override;

    PLATFORM_RECORD_DERIVED(AddScene, CommandBase, VNSceneKey, SceneName)
};

}  // namespace Oskelt
