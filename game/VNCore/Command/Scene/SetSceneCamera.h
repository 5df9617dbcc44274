#pragma once
// Switches a scene's current camera with a cross-fade over Duration.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class SetSceneCamera : public AsyncableCommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Camera to switch to.
    Platform::NullableString VNCameraKey;

    /// Defaults as declared; draws the completion token.
    SetSceneCamera();

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(SetSceneCamera, AsyncableCommandBase, VNSceneKey, VNCameraKey)
};

}  // namespace Oskelt
