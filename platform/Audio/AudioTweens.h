#pragma once
// Volume tweens of an audio source, bound to the source (they die with it, and
// Tweens::KillTarget(source) ends them). Like every tween they run on scaled time, so a fade
// follows the global time scale, unless SetIgnoreTimeScale is chained.

#include "platform/Tween/Tween.h"

namespace Platform {

class AudioSource;

class AudioTweens {
public:
    /// Fades the source's volume from its value at start to `end` over `duration` seconds.
    static Tween Fade(AudioSource& source, float end, float duration);
};

}  // namespace Platform
