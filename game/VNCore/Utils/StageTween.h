#pragma once
// The one way every stage change is applied: with a duration above 0 a tween of the value (ease
// by number, the command's completion token as its id, bound to the object it changes, so it
// dies with it); otherwise the value is set at once.

#include <functional>

#include "platform/Core/Object.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tween.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

class StageTween {
public:
    /// Changes the value behind `get`/`set` to `end`; returns the tween (inactive when set at once).
    template <class T>
    static Platform::Tween Change(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                                  int easeType, int completeToken, const Platform::Object& target)
    {
        if (duration <= 0) {
            set(end);
            return {};
        }
        return Platform::Tweens::To(std::move(get), std::move(set), end, duration)
            .SetEase(static_cast<Platform::EaseType>(easeType))
            .SetId(completeToken)
            .SetTarget(target);
    }
    /// Changes a value held by reference in `target` (or in something that lives as long as it).
    template <class T>
    static Platform::Tween Change(T& value, T end, float duration, int easeType, int completeToken,
                                  const Platform::Object& target)
    {
        T* held = &value;
        return Change<T>([held] { return *held; }, [held](T v) { *held = v; }, end, duration, easeType, completeToken,
                         target);
    }
};

}  // namespace Oskelt
