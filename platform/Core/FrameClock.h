#pragma once
// The one frame clock: scaled and unscaled time, the global time scale and the target frame rate.
// The application advances it by the real time between frames; tests advance it by hand.

#include <cstdint>

namespace Platform {

class FrameClock {
public:
    /// Starts a frame that follows the previous one by `unscaledDelta` seconds.
    void BeginFrame(double unscaledDelta);
    /// Restarts the scaled time since the scene was loaded (called by scene loads).
    void ResetSceneTime();

    /// Scaled seconds since the previous frame (0 while the time scale is 0).
    float DeltaTime() const { return m_DeltaTime; }
    /// Real seconds since the previous frame.
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    /// Scaled seconds since the current scene was loaded.
    float TimeSinceSceneLoad() const { return static_cast<float>(m_SceneTime); }
    /// Scaled seconds since start.
    float Time() const { return static_cast<float>(m_Time); }
    /// Real seconds since start.
    float UnscaledTime() const { return static_cast<float>(m_UnscaledTime); }
    /// Frames begun since start.
    int64_t FrameCount() const { return m_FrameCount; }

    /// The global time scale (1 normal, 0 paused, above 1 faster).
    float TimeScale() const { return m_TimeScale; }
    /// Sets the global time scale; negative values count as 0.
    void SetTimeScale(float scale) { m_TimeScale = scale < 0 ? 0 : scale; }

    /// Target frames per second; 0 or less, or very large, means unlimited.
    int TargetFrameRate() const { return m_TargetFrameRate; }
    /// Sets the target frame rate that the frame limiter keeps to.
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }
    /// Seconds one frame should last at the target rate, or 0 when unlimited.
    double TargetFrameSeconds() const;

    /// A hitch (a debugger stop, a slow load) never advances scaled time by more than this.
    static constexpr double c_MaximumDeltaTime = 1.0 / 3.0;

private:
    float m_DeltaTime = 0;
    float m_UnscaledDeltaTime = 0;
    double m_SceneTime = 0;
    double m_Time = 0;
    double m_UnscaledTime = 0;
    int64_t m_FrameCount = 0;
    float m_TimeScale = 1;
    int m_TargetFrameRate = -1;
};

}  // namespace Platform
