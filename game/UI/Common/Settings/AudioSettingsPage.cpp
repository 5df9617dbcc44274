/*
 * Ties the audio controls to the items of AudioSettings. OnPageInit binds the controls that are
 * set and then subscribes the four mixer sliders, so that a later move reaches AudioManager
 * through OnValueChange. SetDefaultSettings resets the items and has the controls read them again.
 */
#include "game/UI/Common/Settings/AudioSettingsPage.h"

#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Settings/AudioSettings.h"
#include "game/UI/Common/Settings/SettingsUISelector.h"
#include "game/UI/Common/Settings/SettingsUISlider.h"

namespace Oskelt {

void AudioSettingsPage::OnPageInit()
{
    AudioSettings& settings = AudioSettings::Instance();
    // Skips a slider that isn't set, so the page also works with some of its controls left out.
    auto bind = [](const Platform::Ref<SettingsUISlider>& slider, SettingItem<float>& item) {
        if (slider)
            slider->BindSettingItem(item);
    };
    bind(mainVolume, settings.MainVolume);
    bind(musicVolume, settings.MusicVolume);
    bind(soundVolume, settings.SoundVolume);
    bind(voiceVolume, settings.VoiceVolume);
    if (m_VoiceInterruptMode)
        m_VoiceInterruptMode->BindSettingItem(settings.VoiceInterruptMode);
    // The character sliders are bound only; they get no mixer subscription below.
    bind(vadekVolume, settings.CharacterVolume_Vadek);
    bind(brennVolume, settings.CharacterVolume_Brenn);
    bind(ketsaVolume, settings.CharacterVolume_Ketsa);
    bind(ulvarVolume, settings.CharacterVolume_Ulvar);
    bind(zindraVolume, settings.CharacterVolume_Zindra);
    bind(paskoVolume, settings.CharacterVolume_Pasko);
    bind(othersCharacterVolume, settings.CharacterVolume_Others);
    // After binding, so that setting up the page leaves the mixer alone.
    for (const auto* slider : {&mainVolume, &musicVolume, &soundVolume, &voiceVolume})
        if (*slider)
            (*slider)->OnValueChanged.Subscribe(OnValueChange);
}

// The slider's value goes unused, as UpdateVolume takes none: the event is just the signal to
// update. Without an AudioManager nothing happens.
void AudioSettingsPage::OnValueChange(float)
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->UpdateVolume();
}

void AudioSettingsPage::SetDefaultSettings()
{
    // The items must be reset before Refresh, or the controls would read the old values back.
    AudioSettings::Instance().SetDefault();
    Refresh();
}

void AudioSettingsPage::Refresh()
{
    for (const auto* slider : {&mainVolume, &musicVolume, &soundVolume, &voiceVolume})
        if (*slider)
            (*slider)->RefreshValueFromBind();
    if (m_VoiceInterruptMode)
        m_VoiceInterruptMode->RefreshValueFromBind();
    for (const auto* slider : {&vadekVolume, &brennVolume, &ketsaVolume, &ulvarVolume, &zindraVolume, &paskoVolume,
                               &othersCharacterVolume})
        if (*slider)
            (*slider)->RefreshValueFromBind();
}

}  // namespace Oskelt
