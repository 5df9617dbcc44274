/*
 * Hides through ISundrelManager, then passes false to SetDialogBox, the opposite of the argument
 * ShowSundrel passes.
 */
#include "game/VNCore/Command/Sundrel/HideSundrel.h"

#include "game/VNCore/Architecture/__Abstractions__/IGameplayManager.h"
#include "game/VNCore/Architecture/__Abstractions__/ISundrelManager.h"

namespace Oskelt {

void HideSundrel::Execute()
{
    Get<ISundrelManager>().Hide();
    Get<IGameplayManager>().SetDialogBox(false);
}

}  // namespace Oskelt
