#pragma once
// The stage object an add command prepares when its script is set: cloned from a template,
// inactive and outside any scene until the command runs and hands it over. One never handed over
// is destroyed when the command list is cleared, at most once.

#include <string>

#include "platform/Core/Object.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Oskelt {

class PreparedStageObject {
public:
    /// Clones the template at `path` under `parent`; logs an error and prepares nothing when no
    /// such template exists. Returns the clone or null.
    Platform::GameObject* Prepare(const std::string& path, Platform::Transform* parent = nullptr);
    /// The clone while it lives, or null.
    Platform::GameObject* Get() const { return m_Instance.Get(); }
    /// The clone's component T, or null.
    template <class T>
    T* Component() const;
    /// True once the clone was handed to its owner.
    bool IsHandedOver() const { return m_HasDispose; }
    /// Marks the clone as belonging to its scene or manager from now on.
    void HandOver() { m_HasDispose = true; }
    /// Destroys a clone never handed over (once).
    void Dispose();

private:
    Platform::Ref<Platform::GameObject> m_Instance;
    bool m_HasDispose = false;
};

}  // namespace Oskelt

#include "platform/Core/GameObject.h"

template <class T>
T* Oskelt::PreparedStageObject::Component() const
{
    Platform::GameObject* object = m_Instance.Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}
