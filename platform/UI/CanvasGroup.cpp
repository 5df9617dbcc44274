/*
 * Keeps the group listed in UiRegistry under its game object from enable to disable, and holds its
 * alpha within 0 to 1.
 */
#include "platform/UI/CanvasGroup.h"

#include <algorithm>

#include "platform/UI/UiRegistry.h"

namespace Platform {

CanvasGroup::~CanvasGroup()
{
    // Non-null here only when no OnDisable followed the last OnEnable.
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
}

void CanvasGroup::OnEnable()
{
    m_RegisteredOn = &GetGameObject();
    UiRegistry::Add(m_RegisteredOn, this);
}

void CanvasGroup::OnDisable()
{
    if (m_RegisteredOn)
        UiRegistry::Remove(m_RegisteredOn, this);
    m_RegisteredOn = nullptr;
}

void CanvasGroup::SetAlpha(float alpha)
{
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace Platform
