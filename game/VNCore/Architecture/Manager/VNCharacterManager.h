#pragma once
// The engine's character bookkeeping: who speaks. Dimming the other figures is not done.

#include <string>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class VNCharacterManager : public ManagerBase, public IClearStateable {
public:
    /// Called by every line; has no effect on the stage.
    void SetSpeakerDarkness(const std::string& characterKey, int completeToken) {}
    /// Forgets the current speaker.
    void ClearState() override { currentSpeakingCharacter.Reset(); }

private:
    Platform::NullableString currentSpeakingCharacter;
};

}  // namespace Oskelt
