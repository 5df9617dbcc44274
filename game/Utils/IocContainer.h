#pragma once
// A registry holding at most one object per type key. Keys are types compared by identity: an
// object registered under a base type is not found under a derived type, and the reverse. The
// registry keeps the order in which each key was first registered; replacing an entry keeps its
// place, and nothing is ever removed.
//
// Objects are held as shared pointers: an owned object is handed in as a std::shared_ptr, an object
// owned elsewhere (a scene component) as a plain pointer, which the registry does not own.
//
// Type names in messages are C++ qualified names ("Oskelt::StateModel").

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Oskelt {

/// The readable qualified name of a type ("Oskelt::StateModel").
std::string TypeFullName(const std::type_info& type);

/// The readable qualified name of `T`.
template <class T>
std::string TypeFullName()
{
    return TypeFullName(typeid(T));
}

/// Raised when a registry entry holds an object of another type than the one asked for.
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(std::string message) : m_Message(std::move(message)) {}
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};

class IocContainer {
public:
    /// One registered object: the pointer, and the type it really points to.
    struct Entry {
        std::shared_ptr<void> Object;
        const std::type_info* StoredType = nullptr;
    };
    /// The registry itself: entries by key type, with the keys in first-registration order.
    struct Registry {
        std::unordered_map<std::type_index, Entry> Entries;
        std::vector<std::type_index> Order;
    };

    /// An empty registry.
    IocContainer() = default;

    /// Stores `object` under the key T (the type named at the call), replacing an earlier entry.
    template <class T>
    void Register(std::shared_ptr<T> object)
    {
        Store(typeid(T), Entry{std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(object)), &typeid(T)});
    }
    /// Stores `object` (not owned) under the key T, replacing an earlier entry.
    template <class T>
    void Register(T* object)
    {
        Register<T>(std::shared_ptr<T>(std::shared_ptr<T>{}, object));
    }
    /// Stores `object` (not owned) under an explicit key type; a polymorphic object is stored as
    /// its run-time class, so it resolves under that class.
    template <class U>
    void Register(const std::type_info& key, U* object)
    {
        if constexpr (std::is_polymorphic_v<U>) {
            void* complete = object ? dynamic_cast<void*>(object) : nullptr;
            Store(key, Entry{std::shared_ptr<void>(std::shared_ptr<void>{}, complete), object ? &typeid(*object) : &typeid(U)});
        } else {
            Store(key, Entry{std::shared_ptr<void>(std::shared_ptr<void>{}, object), &typeid(U)});
        }
    }

    /// The object under key T (null when a null was stored); throws std::runtime_error
    /// "No object of type <T> registered" when the key is absent, InvalidCastError when the entry
    /// holds another type.
    template <class T>
    T* Resolve() const
    {
        const Entry* entry = Find(typeid(T));
        if (entry == nullptr)
            ThrowMissing(typeid(T));
        return Cast<T>(*entry);
    }
    /// The object under key T, or null when the key is absent or holds a null.
    template <class T>
    T* TryResolve() const
    {
        const Entry* entry = Find(typeid(T));
        return entry == nullptr ? nullptr : Cast<T>(*entry);
    }
    /// The shared pointer under key T (empty for absent keys and for objects not owned).
    template <class T>
    std::shared_ptr<T> ResolveShared() const
    {
        const Entry* entry = Find(typeid(T));
        if (entry == nullptr || entry->Object == nullptr)
            return nullptr;
        return std::shared_ptr<T>(entry->Object, Cast<T>(*entry));
    }
    /// True when something is registered under key T.
    template <class T>
    bool Contains() const
    {
        return Find(typeid(T)) != nullptr;
    }

    /// The live registry (not a copy): changes made through it are changes to the registry.
    Registry& IfYouWantIt() { return m_Container; }
    /// The registry, read-only.
    const Registry& IfYouWantIt() const { return m_Container; }

    /// Throws the registry's error for a missing key.
    [[noreturn]] static void ThrowMissing(const std::type_info& key);

private:
    template <class T>
    static T* Cast(const Entry& entry)
    {
        if (entry.Object == nullptr)
            return nullptr;
        if (*entry.StoredType != typeid(T))
            ThrowInvalidCast(*entry.StoredType, typeid(T));
        return static_cast<T*>(entry.Object.get());
    }
    [[noreturn]] static void ThrowInvalidCast(const std::type_info& stored, const std::type_info& wanted);
    const Entry* Find(const std::type_info& key) const;
    void Store(const std::type_info& key, Entry entry);

    Registry m_Container;
};

}  // namespace Oskelt
