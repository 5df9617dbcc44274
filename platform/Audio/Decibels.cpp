#include "platform/Audio/Decibels.h"

#include <cmath>

namespace Platform {

float DecibelsToGain(float decibels)
{
    // The bottom of the fader is true silence, not the 0.0001 that the formula would give.
    if (!(decibels > c_MinimumDecibels))
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Platform
