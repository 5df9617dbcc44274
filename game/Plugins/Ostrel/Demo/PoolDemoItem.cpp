/*
 * Switches only the renderer's enabled state, and does nothing when that renderer is not alive.
 */
#include "game/Plugins/Ostrel/Demo/PoolDemoItem.h"

namespace Oskelt {

void PoolDemoItem::OnWakeup()
{
    if (Platform::IsAlive(SpriteRenderer))
        SpriteRenderer->SetEnabled(true);
}

void PoolDemoItem::OnSleep()
{
    if (Platform::IsAlive(SpriteRenderer))
        SpriteRenderer->SetEnabled(false);
}

}  // namespace Oskelt
