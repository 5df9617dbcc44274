#pragma once
// The audio settings: mixer volumes, the voice interrupt mode and the voice volume of each
// character (chosen per voice key by the character table).

#include "game/Settings/SettingItem.h"
#include "game/Settings/SettingsBase.h"

namespace Oskelt {

class AudioSettings : public SettingsBase<AudioSettings> {
public:
    /// When a playing voice is cut (stored as int).
    enum class VoiceInterruptType {
        NextVoice = 0,   // only when the next voice starts
        NextDialog = 1,  // also when the next line with a speaker name begins
        Exit = 2,        // also when the player leaves the line
    };

    AudioSettings();

    SettingItem<float> MainVolume{"MainVolume", 1.0f, 0.0f, 1.0f};
    SettingItem<float> MusicVolume{"MusicVolume", 0.4f, 0.0f, 1.0f};
    SettingItem<float> SoundVolume{"SoundVolume", 0.2f, 0.0f, 1.0f};
    SettingItem<float> VoiceVolume{"VoiceVolume", 1.0f, 0.0f, 1.0f};
    SettingItem<int> VoiceInterruptMode{"VoiceInterruptMode", 0, 0, 2};
    SettingItem<float> CharacterVolume_Vadek{"CharacterVolume_Vadek", 1.0f, 0.0f, 1.0f};
    SettingItem<float> CharacterVolume_Brenn{"CharacterVolume_Brenn", 1.0f, 0.0f, 1.0f};
    SettingItem<float> CharacterVolume_Ketsa{"CharacterVolume_Ketsa", 1.0f, 0.0f, 1.0f};
    SettingItem<float> CharacterVolume_Ulvar{"CharacterVolume_Ulvar", 1.0f, 0.0f, 1.0f};
    SettingItem<float> CharacterVolume_Zindra{"CharacterVolume_Zindra", 1.0f, 0.0f, 1.0f};
    SettingItem<float> CharacterVolume_Pasko{"CharacterVolume_Pasko", 1.0f, 0.0f, 1.0f};
    SettingItem<float> CharacterVolume_Others{"CharacterVolume_Others", 1.0f, 0.0f, 1.0f};
};

}  // namespace Oskelt
