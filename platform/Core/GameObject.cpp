/*
 * Builds scene objects out of components and tells the owning world about each component added and
 * each change of the active flag. An object's scene is read from the root of its transform chain.
 */
#include "platform/Core/GameObject.h"

#include "platform/Core/Transform.h"
#include "platform/Core/World.h"

namespace Platform {

GameObject::GameObject(World& world, std::string name) : m_World(&world), m_Name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return World::Current().CreateObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        // Thrown before anything is stored, so the object keeps its first transform and the
        // refused one is freed.
        if (m_Transform)
            throw std::logic_error("An object has exactly one transform: " + m_Name);
        m_Transform = transform;
        transform->m_IsTransform = true;
    }
    component->m_GameObject = this;
    Component& added = *component;
    m_Components.push_back(std::move(component));
    // Comes last, so that the component already has its object and its place in the list when the
    // world hears of it.
    m_World->OnComponentAdded(added);
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    m_World->RefreshActivation(*this);
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range("Object layers are 0 to 31, not " + std::to_string(layer));
    m_Layer = layer;
}

int GameObject::SceneId() const
{
    const Transform* root = m_Transform;
    while (root->Parent())
        root = root->Parent();
    return root->GetGameObject().m_SceneId;
}

}  // namespace Platform
