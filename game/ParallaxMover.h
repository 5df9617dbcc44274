#pragma once
// MouseMover shifts a layered picture a little against the player's movement: on a phone with a
// gyroscope it follows the device's rotation and drifts back to the centre; elsewhere it follows
// the pointer. The graphics setting CGLayeredEffect switches it off (the picture then sits at
// the centre). Only the moved transform's local x and y change.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Core/Transform.h"

namespace Oskelt {

class MouseMover : public Platform::Component {
public:
    /// Base rate of the drift back to the centre.
    static constexpr float m_RestoreRate = 3.0f;
    /// Horizontal offset per unit of rotation rate and second.
    static constexpr float m_MoveScaleX = 2.0f;
    /// Vertical offset per unit of rotation rate and second.
    static constexpr float m_MoveScaleY = 2.0f;
    /// Rotation rates are clamped to ± this.
    static constexpr float m_MaxMoveRate = 10.0f;

    /// Sets the scene data: the moved transform and the largest offsets, in local units.
    void Setup(Platform::Transform* transformCache, float maxPosX, float maxPosY);
    /// True when the gyroscope is followed.
    bool UsesGyro() const { return m_UseGyro; }

    /// One gyroscope step from `offset` with rotation rate `rate` over `dt` seconds: the offset
    /// moves against the rate (limited to ± max) and then drifts back towards the centre.
    static glm::vec2 GyroStep(glm::vec2 offset, glm::vec3 rate, float dt, glm::vec2 max);
    /// The offset for the pointer at `pointer` on a screen of `screenSize` pixels.
    static glm::vec2 PointerOffset(glm::vec2 pointer, glm::vec2 screenSize, glm::vec2 max);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_MaxPosX = 0;
    float m_MaxPosY = 0;
    Platform::Ref<Platform::Transform> m_TransformCache;
    bool m_UseGyro = false;
};

}  // namespace Oskelt
