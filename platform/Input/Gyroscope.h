#pragma once
// The device's gyroscope. Desktop machines have none: it reports itself unsupported and a
// rotation rate of zero, while keeping the switch that callers set.

#include <glm/vec3.hpp>

namespace Platform {

class Gyroscope {
public:
    /// True when the device has a gyroscope (never on desktop).
    bool IsSupported() const { return false; }
    /// True while the gyroscope is switched on.
    bool Enabled() const { return m_Enabled; }
    /// Switches the gyroscope on or off.
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    /// Rotation rate around each axis in radians per second, drift removed (zero without a device).
    glm::vec3 RotationRateUnbiased() const { return glm::vec3(0.0f); }

private:
    bool m_Enabled = false;
};

}  // namespace Platform
