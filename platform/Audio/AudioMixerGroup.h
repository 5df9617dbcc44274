#pragma once
// One group of a mixer: a fader in decibels that every player routed through the group, and
// through every group below it, hears. Gains multiply down the path: a player in "Master/BGM"
// hears the fader of "Master" times that of "BGM". Main thread only.

#include <memory>
#include <string>

namespace Platform {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    /// The group's own name ("BGM").
    const std::string& Name() const { return m_Name; }
    /// The names from the root down, joined by "/" ("Master/BGM").
    const std::string& Path() const { return m_Path; }
    /// The group above, or null for the root.
    const std::shared_ptr<AudioMixerGroup>& Parent() const { return m_Parent; }
    /// The mixer the group belongs to (null once the mixer is gone).
    const AudioMixer* Mixer() const { return m_Mixer; }

    /// The fader in decibels (0 at first).
    float VolumeDecibels() const { return m_Decibels; }
    /// Sets the fader, kept within -80 to +20 dB; players routed through the group follow at once.
    void SetVolumeDecibels(float decibels);
    /// This group's own linear gain.
    float Gain() const;
    /// The gain of this group times that of every group above it.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(const AudioMixer& mixer, std::string name, std::shared_ptr<AudioMixerGroup> parent);

    const AudioMixer* m_Mixer;
    std::string m_Name;
    std::string m_Path;
    std::shared_ptr<AudioMixerGroup> m_Parent;
    float m_Decibels = 0.0f;
};

}  // namespace Platform
