/*
 * Keeps keys sorted by time and blends between the two keys around a given time. Evaluate finds
 * them by binary search, so it relies on the order the constructor and AddKey maintain.
 */
#include "platform/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys))
{
    // Stable, so keys sharing a time keep their given order and a pair of them makes a jump.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

void AnimationCurve::AddKey(Keyframe key)
{
    const auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), key.Time,
                                     [](float time, const Keyframe& k) { return time < k.Time; });
    m_Keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;
    // Past these two checks the time lies strictly between the end keys, so the search below finds
    // a key on both sides.
    if (time <= m_Keys.front().Time)
        return m_Keys.front().Value;
    if (time >= m_Keys.back().Time)
        return m_Keys.back().Value;
    // The first key after `time`; the segment starts one before it.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.Time - k0.Time;
    if (span <= 0)
        return k1.Value;
    // Slopes are per unit of time but u runs from 0 to 1: slope 2 over a span of 0.5 becomes 1.
    const float m0 = k0.OutTangent * span;
    const float m1 = k1.InTangent * span;
    if (!std::isfinite(m0) || !std::isfinite(m1))
        return k0.Value;
    const float u = (time - k0.Time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * k0.Value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * k1.Value +
           (u3 - u2) * m1;
}

}  // namespace Platform
