#pragma once
// Applies the graphics settings to the window: window mode, a 16:9 resolution chosen by its
// height, and the frame-rate limit. Window mode and resolution apply only off mobile platforms;
// the frame-rate limit applies everywhere. Keeps no state of its own. Main thread only.

#include <array>
#include <climits>
#include <cstdint>

#include <glm/vec2.hpp>

namespace Platform {
class SceneManager;
}

namespace Oskelt {

class ScreenManager {
public:
    enum class ScreenMode : int32_t { Windowed = 0, Fullscreen = 1 };
    /// The value is the height in pixels.
    enum class ResolutionPreset : int32_t { Res_720P = 720, Res_900P = 900, Res_1080P = 1080, Res_2K = 1440, Res_4K = 2160 };
    /// The value is frames per second.
    enum class FPSPreset : int32_t {
        FPS_Infinity = INT32_MAX,
        FPS_60 = 60,
        FPS_90 = 90,
        FPS_120 = 120,
        FPS_144 = 144,
        FPS_160 = 160,
        FPS_180 = 180,
        FPS_240 = 240,
        FPS_300 = 300,
    };

    /// The frame-rate presets that the setting FrameRateLimitPreset indexes.
    static constexpr std::array<FPSPreset, 9> FPSPresets{FPSPreset::FPS_Infinity, FPSPreset::FPS_60,  FPSPreset::FPS_90,
                                                          FPSPreset::FPS_120,      FPSPreset::FPS_144, FPSPreset::FPS_160,
                                                          FPSPreset::FPS_180,      FPSPreset::FPS_240, FPSPreset::FPS_300};

    /// Windowed or a borderless full-screen window at the desktop's resolution; nothing on a
    /// mobile platform. Any other value throws std::out_of_range ("ScreenMode doesn't include it").
    static void SetScreenMode(ScreenMode screenMode);
    /// Sets the window to (preset / 9 × 16, preset), keeping the full-screen mode; nothing on a
    /// mobile platform. A height below 9 (no width) throws std::out_of_range.
    static void SetResolution(ResolutionPreset preset);
    /// The window size of a preset: (preset / 9 × 16, preset).
    static glm::ivec2 SizeOf(ResolutionPreset preset);
    /// The stored resolution, or its default when the stored height gives no window (one warning).
    static ResolutionPreset StoredResolution();
    /// Sets the target frame rate to the preset's number, on every platform.
    static void SetFrameRateLimit(FPSPreset preset);

    /// The start-up set-up: the stored resolution, the stored window mode, the resolution again
    /// (so that it applies in the new mode too), then the stored frame-rate limit. Stored values
    /// out of range fall back to their defaults, with one warning each.
    static void InitMethod();
    /// Registers InitMethod to run once after the first scene has loaded.
    static void RegisterSetup(Platform::SceneManager& scenes);
};

}  // namespace Oskelt
