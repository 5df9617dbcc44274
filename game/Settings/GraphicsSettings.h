#pragma once
// The graphics settings: window mode, window height, frame-rate limit, how strongly characters
// take on the scene's multiply colour, and the parallax backdrop.

#include "game/Settings/SettingItem.h"
#include "game/Settings/SettingsBase.h"

namespace Oskelt {

class GraphicsSettings : public SettingsBase<GraphicsSettings> {
public:
    /// Number of frame-rate presets that FrameRateLimitPreset indexes.
    static constexpr int c_FrameRateLimitPresetCount = 9;

    GraphicsSettings();

    SettingItem<int> ScreenMode{"ScreenMode", 0};
    SettingItem<int> ResolutionHeight{"ResolutionHeight", 1080};
    SettingItem<int> FrameRateLimitPreset{"FrameRateLimitPreset", 1};
    SettingItem<float> CharacterBlend{"CharacterBlend", 0.5f, 0.0f, 1.0f};
    SettingItem<bool> CGLayeredEffect{"CGLayeredEffect", true};

    /// ScreenMode as a window mode may use it: 0 (windowed) or 1 (full screen), else the default
    /// (one warning per stored value).
    int ValidScreenMode() const;
    /// FrameRateLimitPreset as an index of the presets (0 to 8), else the default (one warning).
    int ValidFrameRateLimitPreset() const;
};

}  // namespace Oskelt
