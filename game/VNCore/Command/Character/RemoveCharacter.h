#pragma once
// Fades a figure out over Duration, then removes it.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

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

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing to finish: the command never starts an effect yet.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(RemoveCharacter, AsyncableCommandBase, VNSceneKey, VNCharacterKey)
};

}  // namespace Oskelt
