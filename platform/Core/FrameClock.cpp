/*
 * Turns the real time between frames into scaled and unscaled clocks, and the target rate into a
 * frame length.
 */
#include "platform/Core/FrameClock.h"

#include <algorithm>

namespace Platform {

void FrameClock::BeginFrame(double unscaledDelta)
{
    unscaledDelta = std::max(0.0, unscaledDelta);
    // Capped before scaling: a 2 s hitch at scale 0.5 adds 1/6 s of scaled time, but 2 s of
    // unscaled time.
    const double scaled = std::min(unscaledDelta, c_MaximumDeltaTime) * m_TimeScale;
    m_UnscaledDeltaTime = static_cast<float>(unscaledDelta);
    m_DeltaTime = static_cast<float>(scaled);
    m_UnscaledTime += unscaledDelta;
    m_Time += scaled;
    m_SceneTime += scaled;
    ++m_FrameCount;
}

void FrameClock::ResetSceneTime()
{
    m_SceneTime = 0;
}

double FrameClock::TargetFrameSeconds() const
{
    // Rates above 1000 fps are "unlimited" presets; sleeping for them only adds jitter.
    if (m_TargetFrameRate <= 0 || m_TargetFrameRate > 1000)
        return 0;
    return 1.0 / m_TargetFrameRate;
}

}  // namespace Platform
