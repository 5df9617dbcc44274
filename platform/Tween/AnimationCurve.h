#pragma once
// A keyframed curve: cubic Hermite segments between keys, each key with its own in and out
// slopes. Before the first key and after the last the curve holds the end keys' values; an
// infinite slope on either side of a segment makes it a step that holds the earlier value.

#include <vector>

namespace Platform {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// Slope (value per unit of time) arriving at the key.
    float InTangent = 0;
    /// Slope leaving the key.
    float OutTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through `keys`, which are put in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The keys in time order.
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    /// Adds a key, keeping time order (after any key at the same time).
    void AddKey(Keyframe key);
    /// The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Time of the last key (0 without keys): a tween eased by the curve runs from 0 to it.
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().Time; }

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace Platform
