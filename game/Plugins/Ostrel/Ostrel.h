#pragma once
// A cycle-based pool of components cloned from one template, for views that rebuild a list: each
// refresh takes one item per entry with GetObject, in order, then closes the cycle with OnUpdate,
// which puts to sleep the items taken in the previous cycle but not in this one. Items are never
// destroyed and the pool never shrinks, so the n-th item of every cycle is the same object.
// Main thread only.

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/Plugins/Ostrel/ICustomOstrelOperation.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Object.h"
#include "platform/Core/World.h"

namespace Oskelt {

template <class T>
class Ostrel {
public:
    /// The template: clones a new item under the given parent and returns its component.
    using Template = std::function<T*(Platform::Transform* parent)>;

    /// A pool cloning `target` under `parent` (which may be null).
    Ostrel(Template target, Platform::Transform* parent) : m_Template(std::move(target)), m_Parent(parent) {}

    /// Takes the next item of the current cycle: an item taken in the previous cycle comes as it
    /// is; any other is woken first; a missing one is cloned and woken, whatever the template's state.
    T* GetObject()
    {
        ++m_GetIndex;
        const size_t position = static_cast<size_t>(m_GetIndex - 1);
        bool fresh = true;
        if (m_Pool.size() < static_cast<size_t>(m_GetIndex))
            m_Pool.push_back(Clone());
        else if (!m_Pool[position])
            m_Pool[position] = Clone();  // destroyed from outside: a fresh clone takes its place
        else
            fresh = false;
        T* item = m_Pool[position].Get();
        if (!fresh && m_LastUpdateGetIndex >= m_GetIndex)
            return item;
        Wake(*item);
        return item;
    }

    /// Closes the current cycle: the items taken last cycle but not in this one go to sleep.
    void OnUpdate()
    {
        for (int i = m_GetIndex; i < m_LastUpdateGetIndex; ++i)
            if (T* item = m_Pool[static_cast<size_t>(i)].Get())
                Sleep(*item);
        m_LastUpdateGetIndex = m_GetIndex;
        m_GetIndex = 0;
    }

    /// Every item created so far, in creation order.
    std::vector<T*> Items() const
    {
        std::vector<T*> items;
        for (const Platform::Ref<T>& item : m_Pool)
            items.push_back(item.Get());
        return items;
    }

private:
    Platform::Ref<T> Clone()
    {
        T* made = nullptr;
        Platform::World::Current().Instantiate(
            [&](Platform::Transform* parent) -> Platform::GameObject* {
                made = m_Template(parent);
                return made ? &made->GetGameObject() : nullptr;
            },
            m_Parent.Get());
        if (!made)
            throw std::runtime_error("Ostrel: the template made no item");
        return Platform::Ref<T>(made);
    }

    static void Wake(T& item)
    {
        if (auto* custom = dynamic_cast<ICustomOstrelOperation*>(&item))
            custom->OnWakeup();
        else
            item.GetGameObject().SetActive(true);
    }

    static void Sleep(T& item)
    {
        if (auto* custom = dynamic_cast<ICustomOstrelOperation*>(&item))
            custom->OnSleep();
        else
            item.GetGameObject().SetActive(false);
    }

    Template m_Template;
    Platform::Ref<Platform::Transform> m_Parent;
    std::vector<Platform::Ref<T>> m_Pool;
    int m_GetIndex = 0;
    int m_LastUpdateGetIndex = 0;
};

}  // namespace Oskelt
