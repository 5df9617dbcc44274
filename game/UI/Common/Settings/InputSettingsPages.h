#pragma once
// The joystick and mouse sub-pages: their groups have no items yet, so they show nothing and
// their restore changes nothing.

#include "game/Settings/JoystickSettings.h"
#include "game/Settings/MouseSettings.h"
#include "game/UI/Common/Settings/SettingsSubpageBase.h"

namespace Oskelt {

class JoystickSettingsPage : public SettingsSubpageBase {
public:
    void SetDefaultSettings() override { JoystickSettings::Instance().SetDefault(); }
};

class MouseSettingsPage : public SettingsSubpageBase {
public:
    void SetDefaultSettings() override { MouseSettings::Instance().SetDefault(); }
};

}  // namespace Oskelt
