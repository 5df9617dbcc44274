#pragma once
// Template members of GameObject that need the transform.

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"

namespace Platform {

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent)
{
    return World::Current().CreateObject(std::move(name), parent, std::make_unique<TTransform>());
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !m_ActiveInHierarchy)
        return;
    for (const auto& component : m_Components) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyRequested()) {
            found.push_back(match);
            if (firstOnly)
                return;
        }
    }
    for (Transform* child : m_Transform->Children()) {
        child->GetGameObject().CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty())
            return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const Transform* at = m_Transform; at; at = at->Parent())
        if (T* match = at->GetGameObject().GetComponent<T>())
            return match;
    return nullptr;
}

}  // namespace Platform
