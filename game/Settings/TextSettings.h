#pragma once
// The text settings: how many characters fade in at once, the typing speed and the user's font.

#include "game/Settings/SettingItem.h"
#include "game/Settings/SettingsBase.h"

namespace Oskelt {

class TextSettings : public SettingsBase<TextSettings> {
public:
    TextSettings();

    SettingItem<int> FadeInTextCount{"FadeInTextCount", 6, 1, 20};
    SettingItem<float> TextSpeed{"TextSpeed", 15.0f, 1.0f, 100.0f};
    SettingItem<std::string> CustomFontPath{"CustomFontPath", ""};

    /// TextSpeed as the game uses it: within its slider's range (one warning for a value outside).
    float ValidTextSpeed() const;
    /// The typing time per character in seconds: 1 / TextSpeed (of the group's instance).
    static float TextSpeedReal();
};

}  // namespace Oskelt
