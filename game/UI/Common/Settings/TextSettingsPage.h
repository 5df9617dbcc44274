#pragma once
// The text sub-page: characters that fade in at once, typing speed, and the player's own font,
// picked with the desktop's file dialog without holding up the frame loop; a sample line shows
// the font in use and the button's badge its name.

#include <future>
#include <memory>
#include <optional>

#include "game/UI/Common/Settings/SettingsSubpageBase.h"
#include "platform/Core/Object.h"
#include "platform/Core/Routine.h"
#include "platform/Strings/NullableString.h"

namespace Platform {
class FontAsset;
class Text;
}  // namespace Platform

namespace Oskelt {

class SettingsUIButton;
class SettingsUISlider;

class TextSettingsPage : public SettingsSubpageBase {
public:
    Platform::Ref<SettingsUISlider> fadeInTextCount, textSpeed;
    Platform::Ref<SettingsUIButton> customFontButton;
    Platform::Ref<Platform::Text> customFontText;
    /// The font the game ships for story text.
    std::shared_ptr<Platform::FontAsset> originalFont;

    void OnPageInit() override;
    void SetDefaultSettings() override;
    /// Opens the font dialog (once at a time) and uses the chosen font when it is one.
    void OnCustomFontButtonClick();
    /// The font in the file at `path`, named after the file and recorded in the settings; none
    /// (with a message to the player) when the file holds no font.
    std::shared_ptr<Platform::FontAsset> LoadCustomFont(const std::string& path);
    /// Makes `font` the game's font and shows it in the sample line and the badge.
    void UseFont(std::shared_ptr<Platform::FontAsset> font);
    /// True while the font dialog is open.
    bool IsChoosingFont() const { return m_Choosing; }

private:
    Platform::Routine WaitForFontChoice();
    void FinishFontChoice();

    bool m_Choosing = false;
    std::future<Platform::NullableString> m_FontChoice;
};

}  // namespace Oskelt
