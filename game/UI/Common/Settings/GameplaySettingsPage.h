#pragma once
// The gameplay sub-page: which keys advance the story, what the exit action does, skip and
// auto-play speeds and skipping unread text; the values act where they are read.

#include "game/UI/Common/Settings/SettingsSubpageBase.h"
#include "platform/Core/Object.h"

namespace Oskelt {

class SettingsUISelector;
class SettingsUISlider;

class GameplaySettingsPage : public SettingsSubpageBase {
public:
    Platform::Ref<SettingsUISelector> allowSpaceInput, allowEnterInput, allowKeypadEnterInput, allowMouseReturnInput;
    Platform::Ref<SettingsUISelector> escBehaviour;
    Platform::Ref<SettingsUISlider> skipSpeed, autoplaySpeed;
    Platform::Ref<SettingsUISelector> skipUnreadText;

    void OnPageInit() override;
    void SetDefaultSettings() override;
};

}  // namespace Oskelt
