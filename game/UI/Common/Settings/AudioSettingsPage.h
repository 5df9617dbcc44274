#pragma once
// The audio sub-page: the four mixer volumes (applied to the mixer at once), the voice interrupt
// mode and the voice volume of each character.

#include "game/UI/Common/Settings/SettingsSubpageBase.h"
#include "platform/Core/Object.h"

namespace Oskelt {

class SettingsUISelector;
class SettingsUISlider;

class AudioSettingsPage : public SettingsSubpageBase {
public:
    Platform::Ref<SettingsUISlider> mainVolume, musicVolume, soundVolume, voiceVolume;
    Platform::Ref<SettingsUISelector> m_VoiceInterruptMode;
    Platform::Ref<SettingsUISlider> vadekVolume, brennVolume, ketsaVolume, ulvarVolume, zindraVolume, paskoVolume,
        othersCharacterVolume;

    void OnPageInit() override;
    void SetDefaultSettings() override;
    /// Sends the four volumes to the mixer.
    static void OnValueChange(float value);

private:
    void Refresh();
};

}  // namespace Oskelt
