/*
 * Turns a group's fader into the linear gain its players hear. Gains are worked out on each call
 * and not cached, so a fader change has to be pushed: SetVolumeDecibels makes the sources
 * recompute, and they climb the parent chain again through EffectiveGain.
 */
#include "platform/Audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Decibels.h"

namespace Platform {

AudioMixerGroup::AudioMixerGroup(const AudioMixer& mixer, std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : m_Mixer(&mixer), m_Name(std::move(name)), m_Parent(std::move(parent))
{
    m_Path = m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void AudioMixerGroup::SetVolumeDecibels(float decibels)
{
    // NaN needs its own test because clamp would pass it through unchanged.
    m_Decibels = std::isnan(decibels) ? c_MinimumDecibels : std::clamp(decibels, c_MinimumDecibels, c_MaximumDecibels);
    AudioSource::RefreshAllVolumes();
}

float AudioMixerGroup::Gain() const { return DecibelsToGain(m_Decibels); }

float AudioMixerGroup::EffectiveGain() const
{
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->m_Parent.get())
        gain *= group->Gain();
    return gain;
}

}  // namespace Platform
