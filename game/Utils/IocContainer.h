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

#include "game/Utils/TypeFullName.h"

namespace Oskelt {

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
    /// One registered object: the pointer as handed in and its static type, plus, for a
    /// polymorphic object, the complete object and its run-time class.
    struct Entry {
        std::shared_ptr<void> Object;
        const std::type_info* StoredType = nullptr;
        void* Complete = nullptr;
        const std::type_info* RunTimeType = nullptr;
        /// Throws the handed-in pointer as its static type, so a catch can convert it to a base.
        void (*ThrowAsStored)(void*) = nullptr;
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
    /// Stores `object` (not owned) under an explicit key type. It resolves under the key when it
    /// is an object of that type: its static type or a base of it, or (polymorphic) its run-time class.
    template <class U>
    void Register(const std::type_info& key, U* object)
    {
        using Plain = std::remove_cv_t<U>;
        Entry entry;
        entry.Object = std::shared_ptr<void>(std::shared_ptr<void>{}, const_cast<Plain*>(object));
        entry.StoredType = &typeid(Plain);
        entry.ThrowAsStored = [](void* stored) { throw static_cast<Plain*>(stored); };
        if constexpr (std::is_polymorphic_v<Plain>) {
            if (object != nullptr) {
                entry.Complete = const_cast<void*>(dynamic_cast<const volatile void*>(object));
                entry.RunTimeType = &typeid(*object);
            }
        }
        Store(key, std::move(entry));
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
        void* stored = entry.Object.get();
        if (stored == nullptr)
            return nullptr;
        if (*entry.StoredType == typeid(T))
            return static_cast<T*>(stored);
        if (entry.RunTimeType != nullptr && *entry.RunTimeType == typeid(T))
            return static_cast<T*>(entry.Complete);
        // Only explicit-key entries get here: a catch by T* applies the derived-to-base conversion
        // (with its pointer adjustment) that the registration's static type allows.
        if (entry.ThrowAsStored != nullptr) {
            try {
                entry.ThrowAsStored(stored);
            } catch (T* converted) {
                return converted;
            } catch (...) {
            }
        }
        ThrowInvalidCast(entry.RunTimeType != nullptr ? *entry.RunTimeType : *entry.StoredType, typeid(T));
    }
    [[noreturn]] static void ThrowInvalidCast(const std::type_info& stored, const std::type_info& wanted);
    const Entry* Find(const std::type_info& key) const;
    void Store(const std::type_info& key, Entry entry);

    Registry m_Container;
};

}  // namespace Oskelt
