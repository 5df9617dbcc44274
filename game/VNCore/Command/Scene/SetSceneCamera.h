#pragma once
// Switches a scene's current camera with a cross-fade over Duration.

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

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(SetSceneCamera, AsyncableCommandBase, VNSceneKey, VNCameraKey)
};

}  // namespace Oskelt
