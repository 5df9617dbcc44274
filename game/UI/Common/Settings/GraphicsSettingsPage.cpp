/*
 * Connects the graphics controls to GraphicsSettings and to what puts a choice into effect:
 * ScreenManager for mode, resolution and frame rate, a global shader value for the character
 * blend. The selectors and the slider are bound to their items, while the resolution buttons have
 * no binding and store their choice through SetResolution. A reset restores the items, refreshes
 * the controls and then applies mode, resolution and frame rate directly.
 */
#include "game/UI/Common/Settings/GraphicsSettingsPage.h"

#include "game/Managers/Static/ScreenManager.h"
#include "game/Settings/GraphicsSettings.h"
#include "game/UI/Common/Settings/SettingsUISelector.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"
#include "game/Utils/ButtonEx.h"
#include "platform/Render/Shader.h"
#include "platform/Strings/Numbers.h"
#include "platform/UI/Text.h"

namespace Oskelt {

// Works out a 16:9 width: 1080 / 9 * 16 = 120 * 16 = 1920, giving "1920x1080". The integer
// division comes first, so the width is exact only for multiples of 9, as the five button heights
// are.
std::string GraphicsSettingsPage::ResolutionLabel(int height)
{
    return Platform::FormatInt(height / 9 * 16) + "x" + Platform::FormatInt(height);
}

void GraphicsSettingsPage::ApplyFrameRate(int presetIndex)
{
    // An index outside the presets leaves the current limit as it is.
    if (presetIndex >= 0 && presetIndex < static_cast<int>(ScreenManager::FPSPresets.size()))
        ScreenManager::SetFrameRateLimit(ScreenManager::FPSPresets[static_cast<size_t>(presetIndex)]);
}

void GraphicsSettingsPage::OnPageInit()
{
    GraphicsSettings& settings = GraphicsSettings::Instance();
    Platform::Ref<GraphicsSettingsPage> self(this);
    if (screenMode)
        screenMode->AddListener([self] {
            if (self && self->screenMode)
                ScreenManager::SetScreenMode(static_cast<ScreenManager::ScreenMode>(self->screenMode->GetValue()));
        });
    const std::pair<Platform::Ref<ButtonEx>*, int> buttons[] = {
        {&res720, 720}, {&res900, 900}, {&res1080, 1080}, {&res2K, 1440}, {&res4K, 2160}};
    // The init-capture gives each handler its own copy of the height, which outlives the local
    // array.
    for (const auto& [button, height] : buttons)
        if (*button)
            (*button)->OnClick.Subscribe([self, height = height] { if (self) self->SetResolution(height); });
    if (frameRateLimit)
        frameRateLimit->AddListener([self] {
            if (self && self->frameRateLimit)
                ApplyFrameRate(self->frameRateLimit->GetValue());
        });
    if (screenMode)
        screenMode->BindSettingItem(settings.ScreenMode);
    if (frameRateLimit)
        frameRateLimit->BindSettingItem(settings.FrameRateLimitPreset);
    if (m_CGLayeredEffect)
        m_CGLayeredEffect->BindSettingItem(settings.CGLayeredEffect);
    // Subscribed before binding, so a change raised by the binding itself already reaches the
    // shader.
    if (characterBlend) {
        characterBlend->OnValueChanged.Subscribe(SetBlend);
        characterBlend->BindSettingItem(settings.CharacterBlend);
    }
}

void GraphicsSettingsPage::SetBlend(float value)
{
    Platform::Shader::SetGlobalFloat(c_BlendFactorName, value);
}

void GraphicsSettingsPage::SetResolution(int preset)
{
    // The height is stored as it is and also serves as the ScreenManager preset, so button heights
    // must match that enum's values.
    GraphicsSettings::Instance().ResolutionHeight.SetValue(preset);
    ScreenManager::SetResolution(static_cast<ScreenManager::ResolutionPreset>(preset));
    if (resolutionText)
        resolutionText->SetText(ResolutionLabel(preset));
}

void GraphicsSettingsPage::SetDefaultSettings()
{
    GraphicsSettings& settings = GraphicsSettings::Instance();
    settings.SetDefault();
    if (characterBlend)
        characterBlend->RefreshValueFromBind();
    for (const auto* control : {&screenMode, &frameRateLimit, &m_CGLayeredEffect})
        if (*control)
            (*control)->RefreshValueFromBind();
    // Applied by direct calls, so the defaults take effect even where a control isn't set.
    SetResolution(settings.ResolutionHeight.DefaultValue);
    ScreenManager::SetScreenMode(static_cast<ScreenManager::ScreenMode>(settings.ScreenMode.DefaultValue));
    ApplyFrameRate(settings.FrameRateLimitPreset.DefaultValue);
    if (resolutionText)
        resolutionText->SetText(ResolutionLabel(settings.ResolutionHeight.Value()));
}

}  // namespace Oskelt
