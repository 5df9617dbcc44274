#pragma once
// The joystick settings: a group with no items yet.

#include "game/Settings/SettingsBase.h"

namespace Oskelt {

class JoystickSettings : public SettingsBase<JoystickSettings> {
public:
    JoystickSettings() = default;
};

}  // namespace Oskelt
