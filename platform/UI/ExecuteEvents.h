#pragma once
// Delivering one UI event to the components that take it. Only active, enabled components are
// called; each call is guarded, so an exception is logged and ends only that handler.

#include <exception>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace Platform::ExecuteEvents {

/// Logs a failed handler (the guarded calls use it).
void ReportFailure(const char* what);

/// True when `target` has an active, enabled component implementing I.
template <class I>
bool CanHandle(const GameObject* target)
{
    if (!target || !target->ActiveInHierarchy())
        return false;
    for (const auto& component : target->Components())
        if (component->IsEnabled() && !component->IsDestroyRequested() && dynamic_cast<I*>(component.get()))
            return true;
    return false;
}

/// Calls `call(handler)` on every active, enabled component of `target` implementing I, in the
/// order they were added; true when there was at least one.
template <class I, class Call>
bool Execute(GameObject* target, Call&& call)
{
    if (!CanHandle<I>(target))
        return false;
    // A handler may add or remove components: call those found now that still live.
    std::vector<Ref<Component>> found;
    for (const auto& component : target->Components())
        if (dynamic_cast<I*>(component.get()))
            found.emplace_back(component.get());
    for (const auto& handle : found) {
        Component* component = handle.Get();
        if (!component || !component->IsActiveAndEnabled() || component->IsDestroyRequested())
            continue;
        try {
            call(*dynamic_cast<I*>(component));
        } catch (const std::exception& error) {
            ReportFailure(error.what());
        } catch (...) {
            ReportFailure("unknown error");
        }
    }
    return true;
}

/// The object from `start` upwards (itself first) that takes I, or null.
template <class I>
GameObject* GetEventHandler(GameObject* start)
{
    for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent())
        if (CanHandle<I>(&at->GetGameObject()))
            return &at->GetGameObject();
    return nullptr;
}

/// Delivers the event to the nearest object from `start` upwards that takes I; returns it, or null.
template <class I, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call&& call)
{
    GameObject* handler = GetEventHandler<I>(start);
    if (handler)
        Execute<I>(handler, call);
    return handler;
}

}  // namespace Platform::ExecuteEvents
