#pragma once
// Every sound of the game, through the mixer of the scene data. A pool of sources on child
// objects serves two kinds of playback: short effects, which play once and give their source
// back by themselves, and long sounds (music, voices) held under an interrupt flag, at most one
// per flag, which fade in and are interrupted with a fade-out. The four main volume settings
// reach the mixer's exposed parameters, in decibels, when UpdateVolume() is called (and on the
// first frame).
//
// A source is always in exactly one place: the idle queue, the short list, the long dictionary,
// or a fade-out after an interrupt. Volume fades run on scaled time: faster while skipping,
// halted at a time scale of 0. Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/Managers/SceneObjects/AudioType.h"
#include "game/Utils/ComponentSingleton.h"
#include "platform/Core/Object.h"
#include "platform/Json/Dictionary.h"

namespace Platform {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace Platform

namespace Oskelt {

class AudioManager : public ComponentSingleton<AudioManager> {
public:
    /// The mixer (scene data): groups "Master", "Master/BGM", "Master/Voice", "Master/Effect" and
    /// the exposed parameters "Master", "BGM", "Voice", "Effect".
    std::shared_ptr<Platform::AudioMixer> CurrentMixer;
    /// Sources free for use, oldest first.
    std::deque<Platform::Ref<Platform::AudioSource>> IdleAudioSource;
    /// Sources playing short effects.
    std::vector<Platform::Ref<Platform::AudioSource>> PlayingShortAudioSource;
    /// The long sound playing under each interrupt flag.
    Platform::Dictionary<std::string, Platform::Ref<Platform::AudioSource>> PlayingLongAudioSource;

    /// A mixer with the layout the manager needs, every fader at 0 dB (for the scene data).
    static std::shared_ptr<Platform::AudioMixer> CreateMixer();

    /// Sets the mixer parameters "Master", "BGM", "Voice" and "Effect" from MainVolume,
    /// MusicVolume, VoiceVolume and SoundVolume, each in decibels.
    void UpdateVolume();
    /// Plays `clip` once in "Master/Effect"; its source goes back to the pool when it ends.
    void PlayShortAudio(std::shared_ptr<Platform::AudioClip> clip);
    /// Plays `clip` in "Master/" + the name of `type` under `interruptFlag` at `volume`, rising
    /// from silence over `fadeInTime` when positive. Does nothing while the flag is taken.
    void PlayLongAudio(std::shared_ptr<Platform::AudioClip> clip, AudioType type, const std::string& interruptFlag,
                       bool loop, float fadeInTime, float volume);
    /// Frees `interruptFlag` at once and stops its sound, fading it out over `fadeOutTime` when
    /// positive. Does nothing for a flag that is not taken.
    void InterruptLongAudio(const std::string& interruptFlag, float fadeOutTime);

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

private:
    Platform::AudioSource* InstantiateAudioSource();
    Platform::AudioSource* GetAudioSource();
    std::shared_ptr<Platform::AudioMixerGroup> FindGroup(const std::string& path) const;
    void ReturnToIdle(Platform::AudioSource& source);
    static float Remap01ToDB(float x);

    std::vector<std::string> m_LongAudioKeysToRemove;
};

}  // namespace Oskelt
