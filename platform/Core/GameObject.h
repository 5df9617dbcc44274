#pragma once
// A scene object: a name, a layer (0-31), an active flag, a transform and components.
// Objects belong to the world; create them with Create and end them with Object::Destroy.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Platform {

class Transform;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    /// Creates an active object in the current world: under `parent`, or a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Creates an object whose transform is of type TTransform (a UI rect transform, say).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    /// The object's name.
    const std::string& Name() const { return m_Name; }
    /// Renames the object.
    void SetName(std::string name) { m_Name = std::move(name); }

    /// The object's transform; every object has exactly one.
    Transform& GetTransform() const { return *m_Transform; }

    /// Adds a component; it wakes now, or at the end of the current build.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    /// The first component of type T (or derived), or null.
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyRequested())
                return match;
        return nullptr;
    }
    /// Every component of type T (or derived), in the order they were added.
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyRequested())
                found.push_back(match);
        return found;
    }
    /// The first T on this object or a descendant, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;

    /// The object's own active flag.
    bool ActiveSelf() const { return m_ActiveSelf; }
    /// True when this object and all its ancestors are active.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Activates or deactivates the object (components get OnEnable/OnDisable).
    void SetActive(bool active);

    /// The object layer, 0 to 31, that camera culling masks select.
    int Layer() const { return m_Layer; }
    /// Sets the object layer; values outside 0-31 are refused.
    void SetLayer(int layer);

    /// The scene the object belongs to (its root's); World::c_KeptSceneId once kept across loads.
    int SceneId() const;

    /// The components in the order they were added (the transform first).
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// The world that owns this object.
    World& GetWorld() const { return *m_World; }

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    World* m_World;
    std::string m_Name;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    int m_Layer = 0;
    int m_SceneId = 0;  // meaningful on roots
    bool m_BeingDestroyed = false;
};

}  // namespace Platform

#include "platform/Core/GameObject.inl"
