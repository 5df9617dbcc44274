#pragma once
// Base of scene objects and components, and the weak handle that reads as null once the
// object is destroyed. Destruction is requested at any time and carried out at the end of
// the frame; until then the object stays usable.

#include <memory>
#include <type_traits>

namespace Platform {

/// Shared between an object and its handles; cleared when the object is destroyed.
struct LifeFlag {
    bool Alive = true;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True until the object has been destroyed.
    bool IsAlive() const { return m_Life->Alive; }
    /// True once destruction was requested (it happens at the end of the frame).
    bool IsDestroyRequested() const { return m_DestroyRequested; }
    /// The flag that handles watch.
    const std::shared_ptr<LifeFlag>& Life() const { return m_Life; }

    /// Requests destruction of a scene object (with its children) or of a component.
    static void Destroy(Object* object);

protected:
    Object();

private:
    friend class World;
    std::shared_ptr<LifeFlag> m_Life;
    bool m_DestroyRequested = false;
};

/// True when `object` is set and not destroyed: the test callers use before reaching an object.
inline bool IsAlive(const Object* object)
{
    return object != nullptr && object->IsAlive();
}

/// A weak handle to an object: null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Life(object ? object->Life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    /// The object, or null when unset or destroyed.
    T* Get() const { return m_Life && m_Life->Alive ? m_Object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// Handles compare by the object they were made from.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    /// The life flag, for code that only needs to know whether the object lives.
    const std::shared_ptr<LifeFlag>& Life() const { return m_Life; }

private:
    T* m_Object = nullptr;
    std::shared_ptr<LifeFlag> m_Life;
};

}  // namespace Platform
