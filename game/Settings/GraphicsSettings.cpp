/*
 * Registers the group's five items, so that SetDefault() resets them in this order, and supplies
 * the checks that replace an unusable screen mode or frame-rate preset with its default.
 */
#include "game/Settings/GraphicsSettings.h"

namespace Oskelt {

GraphicsSettings::GraphicsSettings()
{
    Register(ScreenMode);
    Register(ResolutionHeight);
    Register(FrameRateLimitPreset);
    Register(CharacterBlend);
    Register(CGLayeredEffect);
}

int GraphicsSettings::ValidScreenMode() const
{
    return ScreenMode.ValidValue([](int mode) { return mode == 0 || mode == 1; });
}

int GraphicsSettings::ValidFrameRateLimitPreset() const
{
    return FrameRateLimitPreset.ValidValue([](int preset) { return preset >= 0 && preset < c_FrameRateLimitPresetCount; });
}

}  // namespace Oskelt
