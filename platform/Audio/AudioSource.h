#pragma once
// A player of clips on a scene object: one sound at a time, once or looping, at a volume of its
// own, routed through a mixer group whose gain (down the group's path) it also hears. It reserves
// a mixer channel at its first sound and keeps it until it is destroyed. A source that is
// disabled, or whose object is deactivated, stops. Main thread only.

#include <memory>

#include "platform/Audio/MixerChannel.h"
#include "platform/Core/Component.h"

namespace Platform {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// The clip that Play starts, or null.
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Sets the clip; a different clip (null included) stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// Whether Play loops the clip for ever.
    bool Loop() const { return m_Loop; }
    /// Sets looping; it takes effect at the next Play.
    void SetLoop(bool loop) { m_Loop = loop; }
    /// The source's own volume, 0 to 1.
    float Volume() const { return m_Volume; }
    /// Sets the volume, kept within 0 to 1; heard at once.
    void SetVolume(float volume);
    /// Whether the source plays its clip when it wakes (true unless turned off).
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    /// Turns playing on wake on or off; set it before the source wakes.
    void SetPlayOnAwake(bool playOnAwake) { m_PlayOnAwake = playOnAwake; }
    /// The mixer group the source plays through, or null for straight to the output.
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return m_Group; }
    /// Routes the source through `group` (null: straight to the output); heard at once.
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    /// Starts the clip from its beginning, replacing what plays; with no clip it only stops.
    /// A disabled source logs a warning and plays nothing.
    void Play();
    /// Stops; Time() goes back to 0.
    void Stop();
    /// Holds the sound where it is; IsPlaying() is false until UnPause.
    void Pause();
    /// Goes on after Pause.
    void UnPause();
    /// True while the clip sounds: started, not yet ended, not stopped and not paused.
    bool IsPlaying() const;
    /// Seconds into the clip (within the current loop); 0 when stopped or ended.
    float Time() const;
    /// The volume the output hears: Volume() times the group's gain down its path.
    float EffectiveVolume() const;

    /// Applies changed mixer levels to every source at once (the mixer groups call it).
    static void RefreshAllVolumes();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ApplyVolume();

    std::shared_ptr<AudioClip> m_Clip;
    std::shared_ptr<AudioMixerGroup> m_Group;
    MixerChannel m_Channel;
    float m_Volume = 1.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = true;
    bool m_Paused = false;
};

}  // namespace Platform
