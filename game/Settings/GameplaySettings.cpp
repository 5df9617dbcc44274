/*
 * Hands the gameplay settings, from input switches to skip and autoplay speeds, to Register during
 * construction.
 */
#include "game/Settings/GameplaySettings.h"

namespace Oskelt {

GameplaySettings::GameplaySettings()
{
    Register(AllowSpaceInput);
    Register(AllowEnterInput);
    Register(AllowKeypadEnterInput);
    Register(AllowMouseReturnInput);
    Register(EscBehaviour);
    Register(SkipSpeed);
    Register(AutoplaySpeed);
    Register(SkipUnreadText);
}

}  // namespace Oskelt
