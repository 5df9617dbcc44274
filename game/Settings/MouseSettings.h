#pragma once
// The mouse settings: a group with no items yet.

#include "game/Settings/SettingsBase.h"

namespace Oskelt {

class MouseSettings : public SettingsBase<MouseSettings> {
public:
    MouseSettings() = default;
};

}  // namespace Oskelt
