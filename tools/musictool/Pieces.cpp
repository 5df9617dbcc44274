#include "tools/musictool/Pieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>

namespace MusicTool {
namespace {

using Scale = std::array<int, 7>;
constexpr Scale c_Major = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale c_Minor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale c_Phrygian = {0, 1, 3, 5, 7, 8, 10};

// Writes one piece: beats are quarter notes, bars hold four.
class Composer {
public:
    Composer(Piece& piece, int root, const Scale& scale, std::vector<int> progression, unsigned seed)
        : m_Piece(piece), m_Root(root), m_Scale(scale), m_Progression(std::move(progression)), m_Random(seed)
    {
        m_Piece.Bars = static_cast<int>(m_Progression.size());
    }

    double Beat() const { return 60.0 / m_Piece.Bpm; }
    /// The pitch of scale step `step` (0 the root, 7 the octave above, negative below).
    int Step(int step) const
    {
        const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
        return m_Root + octave * 12 + m_Scale[static_cast<size_t>(step - octave * 7)];
    }
    /// The chord root's scale step in bar `bar`.
    int ChordRoot(int bar) const { return m_Progression[static_cast<size_t>(bar)]; }

    void Play(double beat, double beats, int pitch, float velocity, Voice voice, float pan = 0)
    {
        m_Piece.Notes.push_back({beat * Beat(), beats * Beat(), pitch, velocity, voice, pan});
    }

    /// Held chords (triads in the chord's octave), one per bar.
    void Pad(Voice voice, int octaveStep, float velocity)
    {
        for (int bar = 0; bar < m_Piece.Bars; ++bar)
            for (int k = 0; k < 3; ++k)
                Play(bar * 4, 4, Step(ChordRoot(bar) + k * 2 + octaveStep), velocity, voice, (k - 1) * 0.4f);
    }
    /// Chord stabs on the given beats of every bar.
    void Comp(Voice voice, int octaveStep, float velocity, std::initializer_list<double> beats, double length)
    {
        for (int bar = 0; bar < m_Piece.Bars; ++bar)
            for (double b : beats)
                for (int k = 0; k < 3; ++k)
                    Play(bar * 4 + b, length, Step(ChordRoot(bar) + k * 2 + octaveStep), velocity, voice, 0.3f - k * 0.3f);
    }
    /// Broken chords: one chord tone per `every` beats, up and down.
    void Arpeggio(Voice voice, int octaveStep, float velocity, double every)
    {
        const int pattern[] = {0, 2, 4, 7, 4, 2};
        for (int bar = 0; bar < m_Piece.Bars; ++bar)
            for (int i = 0; i * every < 4; ++i)
                Play(bar * 4 + i * every, every * 1.5, Step(ChordRoot(bar) + pattern[i % 6] + octaveStep), velocity, voice,
                     i % 2 ? 0.35f : -0.35f);
    }
    /// A bass line: the chord root (and its fifth or octave on the off steps) at the given beats.
    void BassLine(int octaveStep, float velocity, std::initializer_list<double> beats, double length, bool walk)
    {
        for (int bar = 0; bar < m_Piece.Bars; ++bar) {
            int i = 0;
            for (double b : beats) {
                int step = ChordRoot(bar) + octaveStep;
                if (walk && i % 2 == 1)
                    step += (i % 4 == 1) ? 4 : 7;
                Play(bar * 4 + b, length, Step(step), velocity, Voice::Bass);
                ++i;
            }
        }
    }
    /// A drum voice on the given beats of every bar.
    void Drum(Voice voice, float velocity, std::initializer_list<double> beats, float pan = 0)
    {
        for (int bar = 0; bar < m_Piece.Bars; ++bar)
            for (double b : beats)
                Play(bar * 4 + b, 0.1, 60, velocity, voice, pan);
    }
    /// A melody over the chords: `rhythm` (beat lengths, summing to 8) gives two bars of motif,
    /// repeated with new pitches; phrases of four bars end on the chord's root, held.
    void Melody(Voice voice, int octaveStep, float velocity, const std::vector<double>& rhythm, double legato = 0.9)
    {
        int step = ChordRoot(0) + octaveStep + 2;
        for (int bar = 0; bar < m_Piece.Bars; bar += 2) {
            double beat = 0;
            for (size_t i = 0; i < rhythm.size(); ++i) {
                const int current = bar + static_cast<int>(beat / 4);
                const bool lastOfPhrase = (bar % 4 == 2) && i + 1 == rhythm.size();
                const int chord = ChordRoot(std::min(current, m_Piece.Bars - 1)) + octaveStep;
                if (lastOfPhrase) {
                    step = chord + 7 * ((step - chord) / 7);
                } else if (std::fmod(beat, 2.0) == 0) {
                    // On strong beats: the nearest chord tone.
                    int best = step, distance = 99;
                    for (int tone = chord - 7; tone <= chord + 14; tone += 2)
                        if ((tone - chord) % 7 == 0 || (tone - chord) % 7 == 2 || (tone - chord) % 7 == 4)
                            if (std::abs(tone - step) < distance) {
                                distance = std::abs(tone - step);
                                best = tone;
                            }
                    step = best;
                } else {
                    step += std::uniform_int_distribution<int>(-2, 2)(m_Random);
                }
                step = std::clamp(step, octaveStep - 2, octaveStep + 11);
                const double length = lastOfPhrase ? rhythm[i] : rhythm[i] * legato;
                Play(bar * 4 + beat, length, Step(step), velocity * (std::fmod(beat, 1.0) == 0 ? 1.0f : 0.85f), voice, 0.1f);
                beat += rhythm[i];
            }
        }
    }

private:
    Piece& m_Piece;
    int m_Root;
    Scale m_Scale;
    std::vector<int> m_Progression;
    std::mt19937 m_Random;
};

Piece SlowDaily()
{
    // Unhurried mornings: F major, slow, soft electric piano over strings.
    Piece piece{"慢日常", 76};
    Composer c(piece, 53, c_Major, {0, 5, 3, 4, 0, 2, 3, 4}, 11);
    c.Pad(Voice::Strings, 0, 0.22f);
    c.BassLine(-7, 0.5f, {0, 2}, 1.9, true);
    c.Melody(Voice::ElectricPiano, 7, 0.55f, {2, 1, 1, 1.5, 0.5, 2});
    c.Drum(Voice::Shaker, 0.12f, {0.5, 1.5, 2.5, 3.5}, 0.4f);
    piece.EchoSeconds = c.Beat() * 0.75;
    piece.EchoLevel = 0.25f;
    return piece;
}

Piece Daily()
{
    // The ordinary school day: C major, walking pace, marimba tune, light drums.
    Piece piece{"日常", 100};
    Composer c(piece, 48, c_Major, {0, 4, 5, 3, 0, 4, 3, 4, 0, 4, 5, 3}, 23);
    c.Comp(Voice::ElectricPiano, 7, 0.28f, {1, 3}, 0.8);
    c.BassLine(-7, 0.55f, {0, 1, 2, 3}, 0.85, true);
    c.Melody(Voice::Pluck, 14, 0.6f, {1, 0.5, 0.5, 1, 1, 1.5, 0.5, 1, 1});
    c.Drum(Voice::Kick, 0.55f, {0, 2});
    c.Drum(Voice::Snare, 0.22f, {1, 3});
    c.Drum(Voice::HiHat, 0.2f, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}, 0.3f);
    return piece;
}

Piece Daily2()
{
    // A brighter day: G major, a breathy flute over plucked broken chords and a bouncing bass.
    Piece piece{"日常2", 112};
    Composer c(piece, 43, c_Major, {3, 4, 2, 5, 1, 4, 0, 0, 3, 4, 2, 5, 1, 4, 0, 0}, 37);
    c.Arpeggio(Voice::Pluck, 14, 0.26f, 0.5);
    c.BassLine(0, 0.5f, {0, 0.5, 1.5, 2, 2.5, 3.5}, 0.4, true);
    c.Melody(Voice::Flute, 21, 0.45f, {1.5, 0.5, 1, 1, 2, 1, 1});
    c.Drum(Voice::Kick, 0.5f, {0, 2.5});
    c.Drum(Voice::Clap, 0.25f, {1, 3});
    c.Drum(Voice::Shaker, 0.12f, {0.25, 0.75, 1.25, 1.75, 2.25, 2.75, 3.25, 3.75}, -0.3f);
    piece.EchoSeconds = c.Beat() * 0.5;
    piece.EchoLevel = 0.18f;
    return piece;
}

Piece Joyful()
{
    // Fun and games: D major, fast, a bright lead, off-beat stabs, four on the floor.
    Piece piece{"欢乐", 138};
    Composer c(piece, 50, c_Major, {0, 3, 4, 0, 5, 3, 4, 4, 0, 3, 4, 0, 5, 3, 4, 0}, 41);
    c.Comp(Voice::Lead, 7, 0.14f, {0.5, 1.5, 2.5, 3.5}, 0.25);
    c.BassLine(-7, 0.55f, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}, 0.4, true);
    c.Melody(Voice::Lead, 14, 0.32f, {0.5, 0.5, 1, 0.5, 0.5, 1, 1, 0.5, 0.5, 0.5, 1.5}, 0.7);
    c.Melody(Voice::Bell, 21, 0.12f, {2, 2, 2, 2});
    c.Drum(Voice::Kick, 0.6f, {0, 1, 2, 3});
    c.Drum(Voice::Snare, 0.35f, {1, 3});
    c.Drum(Voice::HiHat, 0.28f, {0.5, 1.5, 2.5, 3.5}, 0.3f);
    return piece;
}

Piece LyricalSad()
{
    // Heartache: A minor, slow, a lone bell-piano over strings and a gentle broken chord.
    Piece piece{"抒情伤感", 66};
    Composer c(piece, 57, c_Minor, {0, 5, 2, 6, 0, 5, 3, 4}, 53);
    c.Pad(Voice::Strings, -7, 0.25f);
    c.Arpeggio(Voice::ElectricPiano, 0, 0.16f, 0.5);
    c.BassLine(-14, 0.45f, {0}, 3.9, false);
    c.Melody(Voice::Bell, 7, 0.5f, {3, 1, 2, 2});
    piece.EchoSeconds = c.Beat() * 1.5;
    piece.EchoLevel = 0.3f;
    return piece;
}

Piece Tense()
{
    // Something is wrong: D phrygian, a pulsing low bass, a heartbeat, a clock ticking, a nagging figure.
    Piece piece{"紧张", 120};
    Composer c(piece, 50, c_Phrygian, {0, 0, 1, 0, 0, 0, 5, 6, 0, 1, 0, 4}, 67);
    c.Pad(Voice::Strings, -7, 0.2f);
    for (int bar = 0; bar < piece.Bars; ++bar)  // the flat second rubbing against the root
        c.Play(bar * 4, 4, c.Step(c.ChordRoot(bar) - 6), 0.12f, Voice::Strings, 0.5f);
    c.BassLine(-14, 0.6f, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}, 0.3, false);
    c.Drum(Voice::Kick, 0.7f, {0, 0.75, 2, 2.75});
    c.Drum(Voice::HiHat, 0.16f, {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3, 3.25, 3.5, 3.75}, 0.4f);
    for (int bar = 0; bar < piece.Bars; ++bar)
        for (int i = 0; i < 8; ++i)
            c.Play(bar * 4 + i * 0.5, 0.35, c.Step(c.ChordRoot(bar) + 14 + (i % 2)), 0.16f, Voice::Pluck, -0.3f);
    c.Melody(Voice::Bell, 7, 0.22f, {4, 2, 2});
    return piece;
}

}  // namespace

std::vector<Piece> ComposeAll()
{
    return {SlowDaily(), Daily(), Daily2(), Joyful(), LyricalSad(), Tense()};
}

}  // namespace MusicTool
