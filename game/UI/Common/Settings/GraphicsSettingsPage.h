#pragma once
// The graphics sub-page: window mode and frame-rate limit (applied whenever their value is set,
// binding included), the parallax backdrop switch, the resolution buttons with their label and
// the character-blend factor (sent to the shaders at once).

#include "game/UI/Common/Settings/SettingsSubpageBase.h"
#include "platform/Core/Object.h"

namespace Platform {
class Text;
}

namespace Oskelt {

class ButtonEx;
class SettingsUISelector;
class SettingsUISlider;

class GraphicsSettingsPage : public SettingsSubpageBase {
public:
    /// The global shader float the blend factor goes to.
    static constexpr const char* c_BlendFactorName = "_ProjBlendFactor";

    Platform::Ref<SettingsUISelector> screenMode, frameRateLimit, m_CGLayeredEffect;
    Platform::Ref<ButtonEx> res720, res900, res1080, res2K, res4K;
    Platform::Ref<Platform::Text> resolutionText;
    Platform::Ref<SettingsUISlider> characterBlend;

    void OnPageInit() override;
    void SetDefaultSettings() override;
    /// Sends the blend factor to the shaders.
    static void SetBlend(float value);
    /// Stores and applies a resolution by its height and shows it as "{0}x{1}".
    void SetResolution(int preset);
    /// "width x height" of a 16:9 resolution of this height.
    static std::string ResolutionLabel(int height);

private:
    static void ApplyFrameRate(int presetIndex);
};

}  // namespace Oskelt
