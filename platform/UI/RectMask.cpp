/*
 * Keeps the mask listed in UiRegistry under its game object while it is enabled.
 */
#include "platform/UI/RectMask.h"

#include "platform/UI/UiRegistry.h"

namespace Platform {

RectMask::~RectMask()
{
    // OnDisable nulls the pointer, so this removes only a registration still standing.
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
}

void RectMask::OnEnable()
{
    m_RegisteredOn = &GetGameObject();
    UiRegistry::Add(m_RegisteredOn, this);
}

void RectMask::OnDisable()
{
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
    m_RegisteredOn = nullptr;
}

}  // namespace Platform
