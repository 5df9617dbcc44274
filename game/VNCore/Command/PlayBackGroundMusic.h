#pragma once
// Changes the background music on the "BGM" channel.

#include <memory>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Platform {
class AssetStore;
class AudioClip;
}  // namespace Platform

namespace Oskelt {

class PlayBackGroundMusic : public CommandBase, public CommandBase::IPreloadable {
public:
    /// Music file under "BGM/"; empty: only fade the music out.
    Platform::NullableString Path;
    /// Fade-out of the music playing before, seconds.
    float FadeOutTime = 1;
    /// Kept for scripts; the fade-in is always 0.5 s.
    float FadeInTime = 1;

    /// The music channel's interrupt flag.
    static constexpr const char* c_AudioKey = "BGM";

    /// Fades the playing music out and starts this one (0.5 s fade-in, looping).
    void Execute() override;
    /// Loads the clip "BGM/" + Path (none when it does not exist).
    void Preload() override;

    /// The store music is loaded from (null: the application package; tests).
    static void UseAssetStore(Platform::AssetStore* store);

private:
    std::shared_ptr<Platform::AudioClip> m_Clip;

public:

    PLATFORM_RECORD_DERIVED(PlayBackGroundMusic, CommandBase, Path, FadeOutTime, FadeInTime)
};

}  // namespace Oskelt
