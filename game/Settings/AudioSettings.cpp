/*
 * Hands each audio setting to Register during construction; a new setting needs both its member in
 * the header and a line here.
 */
#include "game/Settings/AudioSettings.h"

namespace Oskelt {

AudioSettings::AudioSettings()
{
    Register(MainVolume);
    Register(MusicVolume);
    Register(SoundVolume);
    Register(VoiceVolume);
    Register(VoiceInterruptMode);
    Register(CharacterVolume_Vadek);
    Register(CharacterVolume_Brenn);
    Register(CharacterVolume_Ketsa);
    Register(CharacterVolume_Ulvar);
    Register(CharacterVolume_Zindra);
    Register(CharacterVolume_Pasko);
    Register(CharacterVolume_Others);
}

}  // namespace Oskelt
