#pragma once
// Changes the background music on the "BGM" channel.
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class PlayBackGroundMusic : public CommandBase, public CommandBase::IPreloadable {
public:
    /// Music file under "BGM/"; empty: only fade the music out.
    Platform::NullableString Path;
    /// Fade-out of the music playing before, seconds.
    float FadeOutTime = 1;
    /// Kept for scripts; the fade-in is always 0.5 s.
    float FadeInTime = 1;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;

    PLATFORM_RECORD_DERIVED(PlayBackGroundMusic, CommandBase, Path, FadeOutTime, FadeInTime)
};

}  // namespace Oskelt
