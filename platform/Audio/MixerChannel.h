#pragma once
// One mixer channel, reserved for one player from its first sound until the player goes: it
// plays a clip once or looping, at a linear gain applied sample by sample (smooth fades, no
// volume steps), and counts what it has mixed so the player knows its position. A streamed clip
// is read from its file on the mixer thread as it plays, into a short silent chunk looping on
// the channel. Main thread only.

#include <memory>

namespace Platform {

class AudioClip;
struct StreamPlayback;

class MixerChannel {
public:
    MixerChannel();
    /// Halts the sound and returns the channel.
    ~MixerChannel();
    MixerChannel(const MixerChannel&) = delete;
    MixerChannel& operator=(const MixerChannel&) = delete;

    /// Starts `clip` from its beginning (once, or for ever when `loop`) at `gain`; a null clip or a
    /// closed device only stops what plays.
    void Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain);
    /// Halts the sound.
    void Stop();
    /// Holds the sound where it is.
    void Pause();
    /// Goes on after Pause.
    void Resume();
    /// True from Play until the sound has ended or was stopped; a held sound counts as playing.
    bool IsPlaying() const;
    /// Sets the linear gain (0 silent, 1 as decoded; above 1 amplifies, clipping at full scale).
    void SetGain(float gain);
    /// Seconds of sound mixed since Play, loops included.
    double MixedSeconds() const;

private:
    int m_Channel = -1;
    std::shared_ptr<AudioClip> m_Clip;  // the samples must outlive the sound
    std::unique_ptr<StreamPlayback> m_Streaming;  // a streamed clip's position; the mixer thread reads it while it plays
};

}  // namespace Platform
