/*
 * Plays clips by driving one MixerChannel and keeping its gain equal to the source's volume times
 * the gain of its group path. The setters for volume and group push the new gain through
 * ApplyVolume; a changed mixer fader arrives through RefreshAllVolumes, which walks the list that
 * the constructor and destructor keep. The pause flag is held here because the channel itself
 * counts a held sound as playing.
 */
#include "platform/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioMixerGroup.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"

namespace Platform {
namespace {

// Every live source, so that a changed group level reaches the sources routed through it.
std::vector<AudioSource*>& LiveSources()
{
    static std::vector<AudioSource*> sources;
    return sources;
}

}  // namespace

AudioSource::AudioSource() { LiveSources().push_back(this); }

AudioSource::~AudioSource() { std::erase(LiveSources(), this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == m_Clip)
        return;
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group)
{
    m_Group = std::move(group);
    ApplyVolume();
}

void AudioSource::Play()
{
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (on \"" + GetGameObject().Name() + "\")");
        return;
    }
    m_Paused = false;
    // The gain is handed over with the start because the channel ignores SetGain until its first
    // sound has reserved a mixer channel.
    m_Channel.Play(m_Clip, m_Loop, EffectiveVolume());
}

void AudioSource::Stop()
{
    m_Paused = false;
    m_Channel.Stop();
}

void AudioSource::Pause()
{
    if (!m_Channel.IsPlaying())
        return;
    m_Paused = true;
    m_Channel.Pause();
}

void AudioSource::UnPause()
{
    if (!m_Paused)
        return;
    m_Paused = false;
    m_Channel.Resume();
}

bool AudioSource::IsPlaying() const { return !m_Paused && m_Channel.IsPlaying(); }

float AudioSource::Time() const
{
    // A clip without length is turned away here, as it would be the divisor of fmod below.
    if (!m_Clip || !m_Channel.IsPlaying() || m_Clip->Length() <= 0.0f)
        return 0.0f;
    const double length = m_Clip->Length();
    const double mixed = m_Channel.MixedSeconds();
    // With 10 s mixed of a 4 s clip, a looping source reports 2 s and a one-shot stays at 4 s.
    return static_cast<float>(m_Loop ? std::fmod(mixed, length) : std::min(mixed, length));
}

float AudioSource::EffectiveVolume() const { return m_Volume * (m_Group ? m_Group->EffectiveGain() : 1.0f); }

void AudioSource::RefreshAllVolumes()
{
    for (AudioSource* source : LiveSources())
        source->ApplyVolume();
}

void AudioSource::Awake()
{
    if (m_PlayOnAwake && m_Clip)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ApplyVolume() { m_Channel.SetGain(EffectiveVolume()); }

}  // namespace Platform
