/*
 * Binds each gameplay control that is set to its item in GameplaySettings, and on a reset restores
 * the items and refreshes the controls from them. It adds no listeners of its own, so nothing
 * further is applied from here when a value changes.
 */
#include "game/UI/Common/Settings/GameplaySettingsPage.h"

#include "game/Settings/GameplaySettings.h"
#include "game/UI/Common/Settings/SettingsUISelector.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"

namespace Oskelt {

void GameplaySettingsPage::OnPageInit()
{
    GameplaySettings& settings = GameplaySettings::Instance();
    if (allowSpaceInput)
        allowSpaceInput->BindSettingItem(settings.AllowSpaceInput);
    if (allowEnterInput)
        allowEnterInput->BindSettingItem(settings.AllowEnterInput);
    if (allowKeypadEnterInput)
        allowKeypadEnterInput->BindSettingItem(settings.AllowKeypadEnterInput);
    if (allowMouseReturnInput)
        allowMouseReturnInput->BindSettingItem(settings.AllowMouseReturnInput);
    if (escBehaviour)
        escBehaviour->BindSettingItem(settings.EscBehaviour);
    if (skipSpeed)
        skipSpeed->BindSettingItem(settings.SkipSpeed);
    if (autoplaySpeed)
        autoplaySpeed->BindSettingItem(settings.AutoplaySpeed);
    if (skipUnreadText)
        skipUnreadText->BindSettingItem(settings.SkipUnreadText);
}

void GameplaySettingsPage::SetDefaultSettings()
{
    // Reset comes first: the controls take their values from the bound items, so refreshing
    // earlier would show the old ones. A control added to OnPageInit needs its refresh here too.
    GameplaySettings::Instance().SetDefault();
    for (const auto* selector : {&allowSpaceInput, &allowEnterInput, &allowKeypadEnterInput, &allowMouseReturnInput, &escBehaviour})
        if (*selector)
            (*selector)->RefreshValueFromBind();
    for (const auto* slider : {&skipSpeed, &autoplaySpeed})
        if (*slider)
            (*slider)->RefreshValueFromBind();
    if (skipUnreadText)
        skipUnreadText->RefreshValueFromBind();
}

}  // namespace Oskelt
