#pragma once
// Adds a camera to a scene (prepared when the script is set).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddCamera : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Target scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Key of the new camera within the scene.
    Platform::NullableString VNCameraKey;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing is prepared yet, so nothing to release.
    void Dispose() override;

    PLATFORM_RECORD_DERIVED(AddCamera, CommandBase, VNSceneKey, VNCameraKey)
};

}  // namespace Oskelt
