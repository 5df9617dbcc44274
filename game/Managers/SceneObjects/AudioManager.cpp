/*
 * Plays the game's sounds by moving pooled sources between the idle queue and two playing
 * containers. The play methods take a source from the queue, set it up fully and file it as short
 * or long; Update polls both containers each frame and returns the finished ones.
 * InterruptLongAudio takes a long sound out earlier, directly or at the end of a fade. Sources are
 * held as references that turn null when the object is destroyed, so each is checked before use.
 * CurrentMixer must be set before Start runs and before anything is played.
 */
#include "game/Managers/SceneObjects/AudioManager.h"

#include <cmath>
#include <stdexcept>

#include "game/Settings/AudioSettings.h"
#include "platform/Audio/AudioMixer.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioTweens.h"
#include "platform/Audio/Decibels.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {
namespace {

// A starting stock, not a limit: with eight sources busy, a ninth sound makes GetAudioSource
// create another, which later joins the pool.
constexpr int c_InitialSourceCount = 8;

// Takes the source off whatever it played, ready for the idle queue.
void Clear(Platform::AudioSource& source)
{
    source.Stop();
    source.SetClip(nullptr);
}

}  // namespace

std::shared_ptr<Platform::AudioMixer> AudioManager::CreateMixer()
{
    auto mixer = std::make_shared<Platform::AudioMixer>("Master");
    mixer->ExposeVolume("Master", mixer->Root());
    // These names are repeated in UpdateVolume as parameters and in FindGroup paths such as
    // "Master/BGM", so a rename has to be made in all of them.
    for (const char* name : {"BGM", "Voice", "Effect"})
        mixer->ExposeVolume(name, mixer->AddGroup("Master", name));
    return mixer;
}

void AudioManager::OnAwake()
{
    IdleAudioSource.clear();
    PlayingShortAudioSource.clear();
    PlayingLongAudioSource.Clear();
    m_LongAudioKeysToRemove.clear();
    for (int i = 0; i < c_InitialSourceCount; ++i)
        IdleAudioSource.emplace_back(InstantiateAudioSource());
}

void AudioManager::Start() { UpdateVolume(); }

void AudioManager::UpdateVolume()
{
    if (!CurrentMixer)
        throw std::logic_error("AudioManager has no mixer: CurrentMixer is not set");
    AudioSettings& settings = AudioSettings::Instance();
    const std::pair<const char*, float> levels[] = {
        {"Master", settings.MainVolume.UsedValue()},
        {"BGM", settings.MusicVolume.UsedValue()},
        {"Voice", settings.VoiceVolume.UsedValue()},
        {"Effect", settings.SoundVolume.UsedValue()},
    };
    // A parameter the mixer lacks is logged and the remaining levels are still set.
    for (const auto& [parameter, volume] : levels)
        if (!CurrentMixer->SetFloat(parameter, Remap01ToDB(volume)))
            Platform::Log::Error(std::string("The audio mixer exposes no parameter \"") + parameter + "\"");
}

void AudioManager::PlayShortAudio(std::shared_ptr<Platform::AudioClip> clip)
{
    // The group first: a mixer without it fails before a source leaves the pool.
    std::shared_ptr<Platform::AudioMixerGroup> group = FindGroup("Master/Effect");
    Platform::AudioSource* source = GetAudioSource();
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetClip(std::move(clip));
    source->SetLoop(false);
    source->Play();
    // Short effects have no key, so the same clip can overlap itself, each playback on its own
    // source.
    PlayingShortAudioSource.emplace_back(source);
}

void AudioManager::PlayLongAudio(std::shared_ptr<Platform::AudioClip> clip, AudioType type,
                                 const std::string& interruptFlag, bool loop, float fadeInTime, float volume)
{
    // A request for a taken flag is dropped, not queued. The check comes before a source is
    // fetched, so nothing has to be given back.
    if (PlayingLongAudioSource.ContainsKey(interruptFlag))
        return;
    std::shared_ptr<Platform::AudioMixerGroup> group = FindGroup("Master/" + std::string(AudioTypeName(type)));
    Platform::AudioSource* source = GetAudioSource();
    source->SetOutputAudioMixerGroup(std::move(group));
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    // Silent before it starts when it fades in, so the mixer never hears a first burst at full volume.
    source->SetVolume(fadeInTime > 0 ? 0.0f : volume);
    source->Play();
    if (fadeInTime > 0)
        Platform::AudioTweens::Fade(*source, volume, fadeInTime);
    PlayingLongAudioSource.Set(interruptFlag, source);
}

void AudioManager::InterruptLongAudio(const std::string& interruptFlag, float fadeOutTime)
{
    const Platform::Ref<Platform::AudioSource>* found = PlayingLongAudioSource.Find(interruptFlag);
    if (!found)
        return;
    // Freed at once, so a new sound under the same flag can start in this frame.
    const Platform::Ref<Platform::AudioSource> handle = *found;
    // `found` points into the dictionary entry being removed, which is why the handle was copied
    // first.
    PlayingLongAudioSource.Remove(interruptFlag);
    Platform::AudioSource* source = handle.Get();
    if (!source)
        return;

    // A fade-in still running stops at the volume it has reached.
    Platform::Tweens::KillTarget(*source);
    // During the fade the source is in none of the containers, so Update cannot collect it and
    // GetAudioSource cannot hand it out before it is silent.
    if (fadeOutTime > 0) {
        Platform::AudioTweens::Fade(*source, 0.0f, fadeOutTime)
            .OnComplete([manager = Platform::Ref<AudioManager>(this), handle] {
                // The source or the manager may be destroyed before the fade ends. Each is checked
                // separately: without the manager, the source is still stopped but joins no queue.
                Platform::AudioSource* faded = handle.Get();
                if (!faded)
                    return;
                Clear(*faded);
                faded->SetVolume(1.0f);
                if (AudioManager* owner = manager.Get())
                    owner->IdleAudioSource.push_back(handle);
            });
    } else {
        Clear(*source);
        IdleAudioSource.push_back(handle);
    }
}

void AudioManager::Update()
{
    for (size_t i = 0; i < PlayingShortAudioSource.size();) {
        Platform::AudioSource* source = PlayingShortAudioSource[i].Get();
        if (source && source->IsPlaying()) {
            ++i;
            continue;
        }
        // The next element slides into position i, so i is not advanced. With A, B, C and B
        // finished, erasing index 1 puts C there for the next pass.
        PlayingShortAudioSource.erase(PlayingShortAudioSource.begin() + static_cast<std::ptrdiff_t>(i));
        if (source)
            ReturnToIdle(*source);
    }

    if (PlayingLongAudioSource.Empty())
        return;
    // Finished flags are gathered first because removing entries inside the loop would disturb the
    // dictionary being iterated.
    m_LongAudioKeysToRemove.clear();
    for (const auto& [flag, handle] : PlayingLongAudioSource)
        if (!handle || !handle->IsPlaying())
            m_LongAudioKeysToRemove.push_back(flag);
    for (const std::string& flag : m_LongAudioKeysToRemove) {
        const Platform::Ref<Platform::AudioSource> handle = PlayingLongAudioSource.At(flag);
        PlayingLongAudioSource.Remove(flag);
        if (Platform::AudioSource* source = handle.Get())
            ReturnToIdle(*source);
    }
}

Platform::AudioSource* AudioManager::InstantiateAudioSource()
{
    Platform::GameObject* object = Platform::GameObject::Create("AudioSource", &GetTransform());
    auto* source = object->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

Platform::AudioSource* AudioManager::GetAudioSource()
{
    while (!IdleAudioSource.empty()) {
        Platform::AudioSource* source = IdleAudioSource.front().Get();
        IdleAudioSource.pop_front();
        // A source destroyed from outside is simply forgotten.
        if (source) {
            // Undoes the volume left by the previous sound, since ReturnToIdle does not touch it;
            // PlayShortAudio sets none itself and relies on this.
            source->SetVolume(1.0f);
            return source;
        }
    }
    return InstantiateAudioSource();
}

std::shared_ptr<Platform::AudioMixerGroup> AudioManager::FindGroup(const std::string& path) const
{
    if (!CurrentMixer)
        throw std::logic_error("AudioManager has no mixer: CurrentMixer is not set");
    auto groups = CurrentMixer->FindMatchingGroups(path);
    if (groups.empty())
        throw std::runtime_error("The audio mixer has no group \"" + path + "\"");
    return groups.front();
}

void AudioManager::ReturnToIdle(Platform::AudioSource& source)
{
    Clear(source);
    IdleAudioSource.emplace_back(&source);
}

// Full volume 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero has no finite logarithm and
// is handled apart.
float AudioManager::Remap01ToDB(float x)
{
    // 20 × log10(0.0001) for silence: the bottom of the mixer's fader.
    return x > 0.0f ? 20.0f * std::log10(x) : Platform::c_MinimumDecibels;
}

}  // namespace Oskelt
