/*
 * Shifts a transform each frame after the pointer or the device's rotation. Awake picks the source
 * once; Update then works out an offset within the limits given to Setup and writes it as the
 * local x and y. The pointer offset is absolute, while the gyroscope offset builds on the position
 * left by the previous frame, so the transform itself holds that state.
 */
#include "game/ParallaxMover.h"

#include <algorithm>
#include <cmath>

#include "game/Settings/GraphicsSettings.h"
#include "platform/App/Application.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/UI/Screen.h"

namespace Oskelt {

void MouseMover::Setup(Platform::Transform* transformCache, float maxPosX, float maxPosY)
{
    m_TransformCache = transformCache;
    m_MaxPosX = maxPosX;
    m_MaxPosY = maxPosY;
}

void MouseMover::Awake()
{
    m_UseGyro = false;
    if (Platform::Application::IsMobilePlatform() && Platform::Input::Exists()) {
        Platform::Gyroscope& gyro = Platform::Input::Current().Gyro();
        m_UseGyro = gyro.IsSupported();
        if (m_UseGyro)
            gyro.SetEnabled(true);
    }
}

void MouseMover::OnDestroy()
{
    if (m_UseGyro && Platform::Input::Exists())
        Platform::Input::Current().Gyro().SetEnabled(false);
}

glm::vec2 MouseMover::GyroStep(glm::vec2 offset, glm::vec3 rate, float dt, glm::vec2 max)
{
    const float a = std::clamp(rate.y, -m_MaxMoveRate, m_MaxMoveRate);
    const float b = std::clamp(rate.x, -m_MaxMoveRate, m_MaxMoveRate);
    // std::clamp needs a lower bound no higher than the upper one, so max must not be negative.
    glm::vec2 moved{std::clamp(offset.x - a * m_MoveScaleX * dt, -max.x, max.x),
                    std::clamp(offset.y - b * m_MoveScaleY * dt, -max.y, max.y)};
    // The pull back to the centre grows with the turning rate: its share is m_RestoreRate × dt at
    // rest and twice that at m_MaxMoveRate. The cap at 1 keeps a long frame from overshooting the
    // centre.
    const float t = std::clamp((std::max(std::abs(a), std::abs(b)) / m_MaxMoveRate * m_RestoreRate + m_RestoreRate) * dt, 0.0f, 1.0f);
    return moved + (glm::vec2(0) - moved) * t;
}

glm::vec2 MouseMover::PointerOffset(glm::vec2 pointer, glm::vec2 screenSize, glm::vec2 max)
{
    const float u = screenSize.x > 0 ? std::clamp(pointer.x / screenSize.x, 0.0f, 1.0f) : 0.5f;
    const float v = screenSize.y > 0 ? std::clamp(pointer.y / screenSize.y, 0.0f, 1.0f) : 0.5f;
    // A pointer at x = 1440 on a 1920-wide screen gives u = 0.75 and so half of max.x; the middle
    // gives 0.
    return {max.x * (u - 0.5f) * 2, max.y * (v - 0.5f) * 2};
}

void MouseMover::Update()
{
    Platform::Transform* target = m_TransformCache.Get();
    if (!target)
        return;
    const glm::vec3 position = target->LocalPosition();
    glm::vec2 offset(0);
    if (!GraphicsSettings::Instance().CGLayeredEffect.Value()) {
        offset = glm::vec2(0);
    } else if (m_UseGyro) {
        const float dt = Platform::Runtime::Current().Clock().DeltaTime();
        // Without input the rate is zero, so the offset still eases back to the centre; the
        // pointer branch leaves the position alone instead.
        const glm::vec3 rate = Platform::Input::Exists() ? Platform::Input::Current().Gyro().RotationRateUnbiased() : glm::vec3(0);
        offset = GyroStep(glm::vec2(position), rate, dt, {m_MaxPosX, m_MaxPosY});
    } else {
        if (!Platform::Input::Exists())
            return;
        offset = PointerOffset(Platform::Input::Current().MousePosition(), glm::vec2(Platform::Screen::Size()),
                               {m_MaxPosX, m_MaxPosY});
    }
    target->SetLocalPosition({offset, position.z});
}

}  // namespace Oskelt
