/*
 * Shows through ISundrelManager, then passes true to SetDialogBox, which HideSundrel sets back to
 * false.
 */
#include "game/VNCore/Command/Sundrel/ShowSundrel.h"

#include "game/VNCore/Architecture/__Abstractions__/IGameplayManager.h"
#include "game/VNCore/Architecture/__Abstractions__/ISundrelManager.h"

namespace Oskelt {

void ShowSundrel::Execute()
{
    Get<ISundrelManager>().Show();
    Get<IGameplayManager>().SetDialogBox(true);
}

}  // namespace Oskelt
