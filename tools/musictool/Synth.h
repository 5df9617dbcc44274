#pragma once
// The synthesiser: instruments made by simple additive and FM synthesis, notes with envelopes,
// and a loop buffer into which every note is mixed. A note that rings past the end of the loop
// goes on at its start, exactly as it would when the loop plays again, so the loop is seamless.

#include <cstdint>
#include <vector>

namespace MusicTool {

enum class Voice {
    ElectricPiano,  ///< soft FM tine
    Bell,           ///< FM bell, long ring (piano-like when short)
    Pluck,          ///< marimba-like: FM with a quick decay
    Flute,          ///< sine with breath and vibrato
    Lead,           ///< bright odd harmonics (a square-ish lead)
    Strings,        ///< slow detuned harmonics with vibrato
    Bass,           ///< round sine bass with a little second harmonic
    Kick,
    Snare,
    Clap,
    HiHat,
    Shaker,
};

struct Note {
    double Start = 0;     ///< seconds from the loop's start
    double Length = 0.5;  ///< seconds held
    int Pitch = 60;       ///< MIDI note number (drums ignore it)
    float Velocity = 0.7f;
    Voice Instrument = Voice::ElectricPiano;
    float Pan = 0;        ///< -1 left .. 1 right
};

class LoopBuffer {
public:
    /// A silent stereo loop of `frames` sample frames at `sampleRate`.
    LoopBuffer(int frames, int sampleRate);

    /// Mixes `note` in, its tail wrapped round to the loop's start.
    void Add(const Note& note);
    /// A delayed, quieter copy of the loop added over itself (`feedback` repeats), for space.
    void Echo(double seconds, float level, int repeats);
    /// 16-bit interleaved stereo, scaled so that the loudest peak reaches `peak` of full scale.
    std::vector<int16_t> ToPcm(float peak) const;

    int Frames() const { return m_Frames; }
    int SampleRate() const { return m_SampleRate; }

private:
    int m_Frames;
    int m_SampleRate;
    std::vector<float> m_Left, m_Right;
    uint32_t m_Noise = 22222;
};

}  // namespace MusicTool
