#pragma once
// The six pieces of background music the episodes name, each a short loop with its own mood:
// tempo, key and mode, chord progression, instruments, bass line, drums and a melody written
// from the chords.

#include "tools/musictool/Synth.h"

#include <string>
#include <vector>

namespace MusicTool {

struct Piece {
    std::string Name;  ///< the resource name under "BGM/"
    double Bpm = 100;
    int Bars = 8;
    /// The notes of one pass of the loop.
    std::vector<Note> Notes;
    double EchoSeconds = 0;  ///< 0: no echo
    float EchoLevel = 0;

    /// Seconds in one pass (the loop's length).
    double Length() const { return Bars * 4 * 60.0 / Bpm; }
};

/// All six pieces, composed.
std::vector<Piece> ComposeAll();

}  // namespace MusicTool
