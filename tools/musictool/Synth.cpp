/*
 * Mixes notes into a circular stereo float buffer and turns the result into 16-bit samples. Add
 * computes a note sample by sample, as a waveform chosen by its voice times an envelope, and sums
 * it into both channels. Echo lays delayed copies of the mix over itself, so it belongs after the
 * last Add. Sums in the buffer may exceed 1, since it is ToPcm that measures the finished mix and
 * brings it into range.
 */
#include "tools/musictool/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MusicTool {
namespace {

constexpr double c_TwoPi = 2 * std::numbers::pi;

// Equal temperament around pitch 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 and
// 57 gives 220.
double Frequency(int pitch) { return 440.0 * std::pow(2.0, (pitch - 69) / 12.0); }

// Attack, decay to a sustain level, release after the note is let go; smooth at both ends so
// that no note clicks.
struct Envelope {
    double Attack, Decay, Sustain, Release;

    // Both arguments are seconds from the note's start. For Lead (0.01, 0.15, 0.6, 0.08), t =
    // 0.085 is halfway through the decay and gives 1 - 0.4 * 0.5 = 0.8.
    double At(double t, double held) const
    {
        double level;
        if (t < Attack)
            level = t / Attack;
        else if (t < Attack + Decay)
            level = 1 - (1 - Sustain) * (t - Attack) / Decay;
        else
            level = Sustain;
        if (t > held) {
            const double since = t - held;
            // The release starts from the level reached when the note was let go, so a short note
            // does not jump: Strings held for 0.225 s has risen to 0.5 and falls from there. The
            // squared factor leaves a quarter of that level halfway through the release.
            const double atRelease = held < Attack ? held / Attack
                                     : held < Attack + Decay ? 1 - (1 - Sustain) * (held - Attack) / Decay
                                                             : Sustain;
            level = since >= Release ? 0 : atRelease * (1 - since / Release) * (1 - since / Release);
        }
        return level;
    }
};

Envelope EnvelopeOf(Voice voice)
{
    switch (voice) {
    case Voice::ElectricPiano: return {0.005, 1.2, 0.25, 0.5};
    case Voice::Bell: return {0.003, 2.2, 0.0, 1.2};
    case Voice::Pluck: return {0.002, 0.35, 0.0, 0.15};
    case Voice::Flute: return {0.06, 0.2, 0.8, 0.18};
    case Voice::Lead: return {0.01, 0.15, 0.6, 0.08};
    case Voice::Strings: return {0.45, 0.5, 0.85, 0.9};
    case Voice::Bass: return {0.008, 0.3, 0.7, 0.08};
    case Voice::Kick: return {0.001, 0.28, 0.0, 0.05};
    case Voice::Snare: return {0.001, 0.18, 0.0, 0.05};
    case Voice::Clap: return {0.002, 0.14, 0.0, 0.05};
    case Voice::HiHat: return {0.001, 0.05, 0.0, 0.02};
    case Voice::Shaker: return {0.01, 0.06, 0.0, 0.03};
    }
    return {0.01, 0.2, 0.5, 0.2};
}

}  // namespace

LoopBuffer::LoopBuffer(int frames, int sampleRate)
    : m_Frames(frames), m_SampleRate(sampleRate), m_Left(static_cast<size_t>(frames)), m_Right(static_cast<size_t>(frames))
{
}

void LoopBuffer::Add(const Note& note)
{
    const Envelope envelope = EnvelopeOf(note.Instrument);
    const double f = Frequency(note.Pitch);
    const double total = note.Length + envelope.Release;
    // A note longer than the loop is cut to one pass, so it is not laid over itself.
    const int count = std::min(static_cast<int>(total * m_SampleRate), m_Frames);
    const int start = static_cast<int>(std::lround(note.Start * m_SampleRate));
    // Equal-power panning.
    const double angle = (note.Pan + 1) * std::numbers::pi / 4;
    // Pan 0 gives about 0.707 on each side and -1 gives 1 and 0; the squares sum to 1, which keeps
    // the power even across the stereo field.
    const float left = static_cast<float>(std::cos(angle)) * note.Velocity;
    const float right = static_cast<float>(std::sin(angle)) * note.Velocity;
    double previousNoise = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / m_SampleRate;
        const double level = envelope.At(t, note.Length);
        // The level is also 0 on the first sample of the attack, so without the time test a note
        // would end before it started.
        if (level <= 0 && t > note.Length)
            break;
        double value = 0;
        const double phase = c_TwoPi * f * t;
        // The state carries over from note to note, so successive drum hits differ, yet the same
        // notes added in the same order give the same samples. Unsigned wraparound is part of the
        // generator; the top 24 bits map to -1 up to just below 1.
        m_Noise = m_Noise * 1664525u + 1013904223u;
        const double noise = static_cast<double>(m_Noise >> 8) / 8388608.0 - 1.0;
        switch (note.Instrument) {
        case Voice::ElectricPiano:
            value = std::sin(phase + 1.2 * std::exp(-t * 3) * std::sin(phase)) * 0.6 + std::sin(2 * phase) * 0.1;
            break;
        case Voice::Bell:
            value = std::sin(phase + 2.0 * std::exp(-t * 2) * std::sin(3.5 * phase)) * 0.55;
            break;
        case Voice::Pluck:
            value = std::sin(phase + 1.5 * std::exp(-t * 18) * std::sin(4 * phase)) * 0.6;
            break;
        case Voice::Flute: {
            const double vibrato = 0.004 * std::sin(c_TwoPi * 5.2 * t) * std::min(1.0, t * 2);
            const double p = c_TwoPi * f * t * (1 + vibrato);
            value = std::sin(p) * 0.55 + std::sin(2 * p) * 0.08 + noise * 0.02;
            break;
        }
        case Voice::Lead:
            for (int h = 1; h <= 9; h += 2)
                value += std::sin(h * phase) / h;
            value *= 0.35;
            break;
        case Voice::Strings: {
            const double vibrato = 0.003 * std::sin(c_TwoPi * 5.5 * t);
            for (int d = -1; d <= 1; ++d) {
                const double p = c_TwoPi * f * (1 + d * 0.004 + vibrato) * t;
                value += std::sin(p) + std::sin(2 * p) * 0.35 + std::sin(3 * p) * 0.15;
            }
            value *= 0.14;
            break;
        }
        case Voice::Bass:
            value = std::sin(phase) * 0.8 + std::sin(2 * phase) * 0.18;
            break;
        case Voice::Kick:
            // The phase is the integral of 48 + 110 * exp(-30 * t) Hz, so the pitch drops from 158
            // Hz towards 48 Hz without a break.
            value = std::sin(c_TwoPi * (48 * t + 110 * (1 - std::exp(-t * 30)) / 30)) * 1.1;
            break;
        case Voice::Snare:
            value = noise * 0.5 + std::sin(c_TwoPi * 190 * t) * 0.3 * std::exp(-t * 30);
            break;
        case Voice::Clap:
            value = noise * 0.55 * (1 + 0.6 * std::sin(c_TwoPi * 80 * t));
            break;
        case Voice::HiHat:
        case Voice::Shaker:
            // Noise minus its previous sample: only the high end is left.
            value = (noise - previousNoise) * 0.25;
            break;
        }
        previousNoise = noise;
        // In a loop of 100 frames, a note starting at 95 puts its sample 7 at index 2. The start
        // must not be negative, because % would keep the sign.
        const int index = (start + i) % m_Frames;
        m_Left[static_cast<size_t>(index)] += static_cast<float>(value * level) * left;
        m_Right[static_cast<size_t>(index)] += static_cast<float>(value * level) * right;
    }
}

void LoopBuffer::Echo(double seconds, float level, int repeats)
{
    const int delay = static_cast<int>(seconds * m_SampleRate);
    // The repeats read these copies and not the buffers being written, so no echo is echoed again
    // and repeat r has a gain of exactly level to the power r: 0.25, 0.0625, 0.015625 for level
    // 0.25.
    std::vector<float> left = m_Left, right = m_Right;
    float gain = level;
    for (int r = 1; r <= repeats; ++r, gain *= level)
        for (int i = 0; i < m_Frames; ++i) {
            const size_t target = static_cast<size_t>((i + delay * r) % m_Frames);
            // Ping-pong: the repeats alternate sides.
            m_Left[target] += (r % 2 ? right[static_cast<size_t>(i)] : left[static_cast<size_t>(i)]) * gain;
            m_Right[target] += (r % 2 ? left[static_cast<size_t>(i)] : right[static_cast<size_t>(i)]) * gain;
        }
}

std::vector<int16_t> LoopBuffer::ToPcm(float peak) const
{
    // The tiny floor keeps the division below defined for a silent loop.
    float loudest = 1e-6f;
    for (int i = 0; i < m_Frames; ++i)
        loudest = std::max({loudest, std::abs(m_Left[static_cast<size_t>(i)]), std::abs(m_Right[static_cast<size_t>(i)])});
    // With peak 0.8 and a loudest sample of 2, scale is 13106.8 and that sample becomes 26214. A
    // peak above 1 would leave the int16_t range.
    const float scale = peak * 32767.0f / loudest;
    std::vector<int16_t> pcm(static_cast<size_t>(m_Frames) * 2);
    for (int i = 0; i < m_Frames; ++i) {
        pcm[static_cast<size_t>(i) * 2] = static_cast<int16_t>(std::lround(m_Left[static_cast<size_t>(i)] * scale));
        pcm[static_cast<size_t>(i) * 2 + 1] = static_cast<int16_t>(std::lround(m_Right[static_cast<size_t>(i)] * scale));
    }
    return pcm;
}

}  // namespace MusicTool
