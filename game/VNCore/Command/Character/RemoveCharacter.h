#pragma once
// Fades a figure out over Duration, then removes it.

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class RemoveCharacter : public AsyncableCommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Figure to remove.
    Platform::NullableString VNCharacterKey;

    /// Defaults as declared; sets Duration to 0.5 s and draws the completion token.
    RemoveCharacter();

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(RemoveCharacter, AsyncableCommandBase, VNSceneKey, VNCharacterKey)
};

}  // namespace Oskelt
