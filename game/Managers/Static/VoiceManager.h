#pragma once
// The recorded voice of a dialogue line: found among the package's assets, cached (misses
// included, so the package is asked once per path until FreeCache), and played on the long-audio
// flag "VOICE" of the audio manager, one voice at a time.
//
// A line's clip is "Voice/" + script name + "/" + (voice key, or "其他" when it has none) + "/" +
// the command index in decimal; when that is missing, the same with the line's text (pose tags
// already removed by the caller) less every \ / : * ? " < > | in place of the index.
// Main thread only.

#include <memory>
#include <string>

#include "platform/Strings/NullableString.h"

namespace Platform {
class AssetStore;
class AudioClip;
}  // namespace Platform

namespace Oskelt {

class VoiceManager {
public:
    /// The interrupt flag of the voice channel.
    static constexpr const char* c_AudioKey = "VOICE";

    /// "Voice/" + scriptName + "/" + (voiceKey, or "其他" when null or empty) + "/" + fileName.
    static std::string GetVoicePath(const Platform::NullableString& voiceKey, const std::string& scriptName,
                                    const std::string& fileName);
    /// The line's clip under its index, else under its text; null when neither exists.
    static std::shared_ptr<Platform::AudioClip> LoadVoice(const Platform::NullableString& voiceKey,
                                                          const std::string& scriptName, int index,
                                                          const std::string& rawText);
    /// Plays the line's clip on "VOICE" at its character's voice volume, the voice that was
    /// playing fading out over 0.5 s; without a clip does nothing (a playing voice goes on).
    static void PlayVoice(const Platform::NullableString& voiceKey, const std::string& scriptName, int index,
                          const std::string& rawText);
    /// Fades the playing voice out over 0.5 s; nothing when none plays.
    static void InterruptVoice();
    /// Forgets every path looked up, hits and misses.
    static void FreeCache();

    /// The store voices are loaded from (null: the application package); empties the cache (tests).
    static void UseAssetStore(Platform::AssetStore* store);

private:
    static std::shared_ptr<Platform::AudioClip> LoadWithCache(const std::string& path);
};

}  // namespace Oskelt
