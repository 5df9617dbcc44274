#pragma once
// A behaviour attached to a scene object. Lifecycle, in this order:
//   Awake      once, when the object is first active in the hierarchy (or when the component is
//              added to an active object); inside a build (a scene load, a template clone)
//              every new component wakes when the build ends, in the order they were added;
//   OnEnable   right after Awake, and whenever it becomes active and enabled again;
//   Start      once, before its first Update;
//   Update     every frame while active and enabled;
//   LateUpdate every frame after tweens, while active and enabled;
//   OnDisable  when it stops being active and enabled, and before destruction;
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if it woke.
// An exception thrown by a callback is logged; the other callbacks and components still run.

#include <cstdint>

#include "platform/Core/Object.h"
#include "platform/Core/Routine.h"

namespace Platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    /// The object this component is attached to.
    GameObject& GetGameObject() const { return *m_GameObject; }
    /// The object's transform.
    Transform& GetTransform() const;

    /// The component's own enabled flag.
    bool IsEnabled() const { return m_Enabled; }
    /// Enables or disables the component (OnEnable/OnDisable when its object is active).
    void SetEnabled(bool enabled);
    /// True when enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    /// Stops one routine of this component.
    void StopRoutine(RoutineId id);
    /// Stops every routine of this component.
    void StopAllRoutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_IsTransform = false;
};

}  // namespace Platform
