#pragma once
// Owns every scene object and drives the component lifecycle (see Component.h for the order).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Core/Object.h"
#include "platform/Core/RoutineScheduler.h"

namespace Platform {

class Component;
class FrameClock;
class GameObject;
class Transform;

class World {
public:
    /// Scene id of the objects kept across scene loads.
    static constexpr int c_KeptSceneId = 0;

    explicit World(const FrameClock& clock);
    /// Destroys every object that is left (OnDisable and OnDestroy still run).
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running game (set by the runtime).
    static World& Current();
    /// Makes this the world that GameObject::Create uses.
    void MakeCurrent();

    /// Creates an active object under `parent` or as a root of the active scene.
    GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform = nullptr);
    /// Runs a template's factory under `parent`; every component it creates wakes before this returns.
    GameObject* Instantiate(const std::function<GameObject*(Transform* parent)>& factory, Transform* parent);

    /// Defers waking: components created while a scope lives wake when the outermost one ends.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& m_World;
    };

    /// Requests destruction at the end of the frame.
    void RequestDestroy(Object& object);
    /// Keeps the hierarchy holding `object` across scene loads.
    void KeepAcrossLoads(GameObject& object);

    /// The scene that new root objects join.
    int ActiveSceneId() const { return m_ActiveSceneId; }
    /// Makes `sceneId` the scene that new root objects join.
    void SetActiveSceneId(int sceneId) { m_ActiveSceneId = sceneId; }
    /// Destroys, at once, every object of a scene.
    void DestroySceneNow(int sceneId);
    /// The root objects of a scene in sibling order.
    std::vector<GameObject*> RootObjects(int sceneId) const;
    /// Number of live objects.
    size_t ObjectCount() const { return m_Objects.size(); }

    /// Start (once) and Update of every active, enabled component, then the frame's routines.
    void RunUpdates();
    /// LateUpdate of every active, enabled component.
    void RunLateUpdates();
    /// Carries out the destructions requested until now.
    void ProcessDestroys();
    /// The routines of this world's components.
    RoutineScheduler& Routines() { return m_Routines; }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    void OnComponentAdded(Component& component);
    void RefreshActivation(GameObject& object);
    void RefreshComponent(Component& component);
    void Reparent(Transform& transform, Transform* parent);
    std::vector<Transform*>& SiblingsOf(Transform& transform);
    int SiblingIndexOf(const Transform& transform) const;
    void MoveSibling(Transform& transform, int index);
    void FlushPendingAwakes();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void NotifyDisabled(GameObject& object);
    void NotifyDestroyed(GameObject& object);
    void Release(GameObject& object);

    const FrameClock& m_Clock;
    RoutineScheduler m_Routines;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> m_Objects;
    std::vector<Transform*> m_Roots;        // all scenes' roots, in sibling order within each scene
    struct Behaviour {
        Component* Target;
        std::shared_ptr<LifeFlag> Life;  // read before touching the component: it may be gone
    };
    std::vector<Behaviour> m_Behaviours;  // update order; destroyed entries are swept after destructions
    std::vector<Ref<Component>> m_PendingAwakes;
    std::vector<Ref<Object>> m_DestroyQueue;
    int m_BuildDepth = 0;
    int m_ActiveSceneId = 1;
    bool m_HasDeadBehaviours = false;
};

}  // namespace Platform
