#pragma once
// Mixer levels in decibels. A mixer fader runs from -80 dB, which is silence, to +20 dB.

namespace Platform {

/// The quietest level a fader holds; at or below it a group is silent.
inline constexpr float c_MinimumDecibels = -80.0f;
/// The loudest level a fader holds.
inline constexpr float c_MaximumDecibels = 20.0f;

/// The linear gain of a level: 1 at 0 dB, 0.5 at about -6.02 dB, 0 at -80 dB and below.
float DecibelsToGain(float decibels);

}  // namespace Platform
