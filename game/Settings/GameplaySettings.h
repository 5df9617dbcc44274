#pragma once
// The gameplay settings: which keys advance the story, what the exit action does, skip and
// auto-play speeds, and whether skipping runs through unread lines.

#include "game/Settings/SettingItem.h"
#include "game/Settings/SettingsBase.h"

namespace Oskelt {

class GameplaySettings : public SettingsBase<GameplaySettings> {
public:
    /// What the gameplay screen's exit action does (stored as int).
    enum class EscBehaviourType {
        HideDialogBox = 0,  // shows or hides the dialog box
        BackToTitle = 1,    // asks whether to return to the title
    };

    GameplaySettings();

    SettingItem<bool> AllowSpaceInput{"AllowSpaceInput", true};
    SettingItem<bool> AllowEnterInput{"AllowEnterInput", true};
    SettingItem<bool> AllowKeypadEnterInput{"AllowKeypadEnterInput", false};
    SettingItem<bool> AllowMouseReturnInput{"AllowMouseReturnInput", true};
    SettingItem<int> EscBehaviour{"EscBehaviour", 0, 0, 1};
    SettingItem<float> SkipSpeed{"SkipSpeed", 10.0f, 1.0f, 20.0f};
    SettingItem<float> AutoplaySpeed{"AutoplaySpeed", 1.0f, 0.0f, 10.0f};
    SettingItem<bool> SkipUnreadText{"SkipUnreadText", false};
};

}  // namespace Oskelt
