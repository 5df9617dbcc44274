/*
 * Keeps one process-wide map from an object to its UI parts. The Add and Remove overloads only
 * pick a list of UiObjectParts by member pointer; the two templates do the work, and Find reads
 * the same map.
 */
#include "platform/UI/UiRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace Platform {
namespace {

// Built on the first call, so it is ready whatever the order of static initialisation.
std::unordered_map<const GameObject*, UiObjectParts>& Parts()
{
    static std::unordered_map<const GameObject*, UiObjectParts> parts;
    return parts;
}

template <class T>
void AddTo(std::vector<T*> UiObjectParts::*list, const GameObject* object, T* part)
{
    std::vector<T*>& entries = Parts()[object].*list;
    // A part added twice is listed once, so one Remove takes it out.
    if (std::find(entries.begin(), entries.end(), part) == entries.end())
        entries.push_back(part);
}

template <class T>
void RemoveFrom(std::vector<T*> UiObjectParts::*list, const GameObject* object, T* part)
{
    // Indexing the map here would insert an entry for an unknown object; as written, a repeated
    // Remove does nothing.
    auto found = Parts().find(object);
    if (found == Parts().end())
        return;
    std::erase(found->second.*list, part);
    // Dropping the empty entry makes Find return null again; pointers it gave out for this object
    // dangle from here on.
    if (found->second.Empty())
        Parts().erase(found);
}

}  // namespace

const UiObjectParts* UiRegistry::Find(const GameObject* object)
{
    auto found = Parts().find(object);
    return found == Parts().end() ? nullptr : &found->second;
}

void UiRegistry::Add(const GameObject* object, Graphic* part) { AddTo(&UiObjectParts::Graphics, object, part); }
void UiRegistry::Remove(const GameObject* object, Graphic* part) { RemoveFrom(&UiObjectParts::Graphics, object, part); }
void UiRegistry::Add(const GameObject* object, CanvasGroup* part) { AddTo(&UiObjectParts::Groups, object, part); }
void UiRegistry::Remove(const GameObject* object, CanvasGroup* part) { RemoveFrom(&UiObjectParts::Groups, object, part); }
void UiRegistry::Add(const GameObject* object, RectMask* part) { AddTo(&UiObjectParts::Masks, object, part); }
void UiRegistry::Remove(const GameObject* object, RectMask* part) { RemoveFrom(&UiObjectParts::Masks, object, part); }
void UiRegistry::Add(const GameObject* object, GridLayoutGroup* part) { AddTo(&UiObjectParts::Grids, object, part); }
void UiRegistry::Remove(const GameObject* object, GridLayoutGroup* part) { RemoveFrom(&UiObjectParts::Grids, object, part); }

}  // namespace Platform
