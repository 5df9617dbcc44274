/*
 * Builds a volume tween from a getter and a setter that hold the source by reference, hence the
 * binding through SetTarget.
 */
#include "platform/Audio/AudioTweens.h"

#include "platform/Audio/AudioSource.h"
#include "platform/Tween/Tweens.h"

namespace Platform {

Tween AudioTweens::Fade(AudioSource& source, float end, float duration)
{
    return Tweens::To([&source] { return source.Volume(); }, [&source](float volume) { source.SetVolume(volume); },
                      end, duration)
        .SetTarget(source);
}

}  // namespace Platform
