/*
 * Switches the safe-area canvas on or off through a reference that may be empty.
 */
#include "game/Managers/SceneObjects/SafeAreaManager.h"

#include "platform/UI/Canvas.h"

namespace Oskelt {

void SafeAreaManager::SetEnable(bool enable)
{
    if (Platform::Canvas* canvas = m_Canvas.Get())
        canvas->SetEnabled(enable);
}

}  // namespace Oskelt
