/*
 * Ties a component to its object and world: enabling, activity checks and routines all go through
 * m_GameObject, which is null until GameObject::Attach sets it. Enabled changes are passed to the
 * world, and routines to the world's scheduler with this component as their owner.
 */
#include "platform/Core/Component.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"

namespace Platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const
{
    return m_GameObject->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    // A transform cannot be disabled; the call changes nothing.
    if (m_Enabled == enabled || m_IsTransform)
        return;
    m_Enabled = enabled;
    if (m_GameObject)
        m_GameObject->GetWorld().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && m_GameObject && m_GameObject->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (!m_GameObject || !m_GameObject->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object " + (m_GameObject ? m_GameObject->Name() : ""));
        // The scheduler numbers routines from 1, so 0 tells the caller that nothing was started.
        return 0;
    }
    return m_GameObject->GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    if (m_GameObject)
        m_GameObject->GetWorld().Routines().Stop(id);
}

void Component::StopAllRoutines()
{
    if (m_GameObject)
        m_GameObject->GetWorld().Routines().StopAll(this);
}

}  // namespace Platform
