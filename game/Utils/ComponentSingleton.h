#pragma once
// Base of the scene components that exist once per scene, reached through Instance(). A second
// live instance waking throws "重复实例化单例" (the first stays the instance). Instance() keeps
// the last object that took it; once that object is destroyed it reads as null, so the next
// object of the class that wakes takes its place. Derived classes set up in OnAwake, which runs
// after Instance() is set.

#include "platform/Core/Component.h"
#include "platform/Core/Object.h"

namespace Oskelt {

/// Throws the duplicate-singleton error.
[[noreturn]] void ThrowDuplicateSingleton();

template <class T>
class ComponentSingleton : public Platform::Component {
public:
    /// The one live instance of T, or null.
    static T* Instance() { return m_Instance.Get(); }

protected:
    ComponentSingleton() = default;

    /// The derived class's set-up; Instance() is already this object.
    virtual void OnAwake() {}

private:
    void Awake() final
    {
        if (m_Instance.Get() != nullptr)
            ThrowDuplicateSingleton();
        m_Instance = Platform::Ref<T>(static_cast<T*>(this));
        OnAwake();
    }

    inline static Platform::Ref<T> m_Instance;
};

}  // namespace Oskelt
