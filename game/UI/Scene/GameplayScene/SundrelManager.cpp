/*
 * Switches the overlay by activating or deactivating one referenced object; with none set, both
 * calls do nothing.
 */
#include "game/UI/Scene/GameplayScene/SundrelManager.h"

#include "platform/Core/GameObject.h"

namespace Oskelt {

void SundrelManager::Show()
{
    if (m_Object)
        m_Object->SetActive(true);
}

void SundrelManager::Hide()
{
    if (m_Object)
        m_Object->SetActive(false);
}

}  // namespace Oskelt
