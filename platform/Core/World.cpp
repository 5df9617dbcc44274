/*
 * Owns the game objects and decides when their components get each lifecycle callback.
 * RefreshComponent compares what a component should be with what it has already been told, and
 * sends Awake, OnEnable or OnDisable to close the gap; creation, activation and reparenting all
 * lead to it. Waking is held back while a BuildScope is open. Destruction is normally requested
 * first and carried out by ProcessDestroys, which also drops dead entries from the list that the
 * update passes walk. Callbacks can re-enter this class, so flags are set before a callback runs
 * and many lists are copied or walked by index.
 */
#include "platform/Core/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Core/Component.h"
#include "platform/Core/FrameClock.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Transform.h"

namespace Platform {
namespace {

World* g_CurrentWorld = nullptr;

using Callback = void (Component::*)();

}  // namespace

// Every lifecycle callback goes through here: one failing component never stops the others.
static void Invoke(Component& component, Callback callback, const char* name)
{
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        Log::Error(std::string(name) + " of " + component.GetGameObject().Name() + " failed: " + error.what());
    } catch (...) {
        Log::Error(std::string(name) + " of " + component.GetGameObject().Name() + " failed");
    }
}

World::World(const FrameClock& clock) : m_Clock(clock), m_Routines(clock) {}

World::~World()
{
    // Empties the queue first, so components queued on their own are destroyed before their
    // objects.
    ProcessDestroys();
    // Roots are destroyed in order; each takes its subtree with it.
    while (!m_Roots.empty())
        DestroyObjectNow(m_Roots.front()->GetGameObject());
    // Another world may have been made current in the meantime, and that one must stay.
    if (g_CurrentWorld == this)
        g_CurrentWorld = nullptr;
}

World& World::Current()
{
    if (!g_CurrentWorld)
        throw std::logic_error("No world is running");
    return *g_CurrentWorld;
}

void World::MakeCurrent()
{
    g_CurrentWorld = this;
}

GameObject* World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* object = owned.get();
    // The map owns the object under its own address, so Release can free it from a plain
    // reference.
    m_Objects.emplace(object, std::move(owned));
    object->Attach(transform ? std::move(transform) : std::make_unique<Transform>());
    Transform& own = object->GetTransform();
    // Linked directly instead of through Reparent: the object holds only its transform, so no
    // callback is due and it simply takes over the parent's activity.
    if (parent) {
        own.m_Parent = parent;
        parent->m_Children.push_back(&own);
        object->m_ActiveInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    } else {
        // Scene membership is looked up on roots in this class, so a child gets no id here.
        object->m_SceneId = m_ActiveSceneId;
        m_Roots.push_back(&own);
    }
    return object;
}

GameObject* World::Instantiate(const std::function<GameObject*(Transform*)>& factory, Transform* parent)
{
    // Holds Awake back until the factory has returned, so components wake with the whole object
    // tree in place. Inside an outer scope they wait for that one to close.
    BuildScope scope(*this);
    return factory(parent);
}

World::BuildScope::BuildScope(World& world) : m_World(world)
{
    ++m_World.m_BuildDepth;
}

World::BuildScope::~BuildScope()
{
    // Only the outermost scope flushes. The depth is already 0 by then, so RefreshComponent wakes
    // components instead of queueing them again.
    if (--m_World.m_BuildDepth == 0)
        m_World.FlushPendingAwakes();
}

// Wakes what was queued during building. A component may be queued twice, for example when it was
// added and then refreshed again; the second visit finds it awake and only checks its enabled
// state.
void World::FlushPendingAwakes()
{
    // Walked by index: a waking component may add more, which wake in the same pass.
    for (size_t i = 0; i < m_PendingAwakes.size(); ++i)
        if (Component* component = m_PendingAwakes[i].Get())
            RefreshComponent(*component);
    m_PendingAwakes.clear();
}

void World::OnComponentAdded(Component& component)
{
    // Transforms get no lifecycle callbacks and stay out of the update list.
    if (component.m_IsTransform)
        return;
    // The life record is stored beside the pointer because the component may be freed before this
    // entry is removed. Check Alive before touching Target.
    m_Behaviours.push_back({&component, component.Life()});
    RefreshComponent(component);
}

// Brings one component's callbacks in line with its state. It can be called at any time and does
// nothing when nothing has changed.
void World::RefreshComponent(Component& component)
{
    if (component.m_IsTransform || !component.IsAlive())
        return;
    GameObject& object = component.GetGameObject();
    // A component that has never been active does not wake here; its Awake waits until the object
    // becomes active.
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) {
        if (component.m_EnableCalled) {
            // Cleared before the callback, so an OnDisable that changes activation again cannot
            // trigger a second OnDisable.
            component.m_EnableCalled = false;
            m_Routines.StopAll(&component);
            Invoke(component, &Component::OnDisable, "OnDisable");
        }
        return;
    }
    if (!component.m_Awoken) {
        if (m_BuildDepth > 0) {
            m_PendingAwakes.emplace_back(&component);
            return;
        }
        // Set before the call for the same reason: Awake may switch its own object off and on. The
        // component's own enabled flag is not checked, so a disabled component still wakes but
        // gets no OnEnable.
        component.m_Awoken = true;
        Invoke(component, &Component::Awake, "Awake");
    }
    // Awake may have deactivated, disabled or destroyed what it belongs to.
    const bool shouldBeEnabled = component.m_Enabled && object.ActiveInHierarchy() &&
                                 !component.IsDestroyRequested() && !object.IsDestroyRequested();
    if (shouldBeEnabled && !component.m_EnableCalled) {
        component.m_EnableCalled = true;
        Invoke(component, &Component::OnEnable, "OnEnable");
    } else if (!shouldBeEnabled && component.m_EnableCalled) {
        // Disabling just the component leaves its routines running, whereas deactivating its
        // object, handled above, stops them.
        component.m_EnableCalled = false;
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
}

// Recomputes whether an object is active, which needs its own flag and an active parent, and
// passes a change down the tree.
void World::RefreshActivation(GameObject& object)
{
    const Transform* parent = object.GetTransform().Parent();
    const bool active = object.m_ActiveSelf && (!parent || parent->GetGameObject().ActiveInHierarchy());
    // Descendants depend on this value alone, so if it has not changed, neither have they. A child
    // switched off by itself therefore stays off, without callbacks, when its parent is activated.
    if (active == object.m_ActiveInHierarchy)
        return;
    // Stored before the components and children are refreshed, because both read it.
    object.m_ActiveInHierarchy = active;
    // Copies: callbacks may add components or children, or move them.
    std::vector<Ref<Component>> components;
    for (const auto& component : object.m_Components)
        components.emplace_back(component.get());
    for (auto& component : components)
        if (Component* live = component.Get())
            RefreshComponent(*live);
    // Collected after the component callbacks, so children added by them are included.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : object.GetTransform().Children())
        children.emplace_back(&child->GetGameObject());
    // A child that a callback moved elsewhere is skipped, since Reparent has already refreshed it
    // under its new parent.
    for (auto& child : children)
        if (GameObject* live = child.Get(); live && live->GetTransform().Parent() == &object.GetTransform())
            RefreshActivation(*live);
}

std::vector<Transform*>& World::SiblingsOf(Transform& transform)
{
    // Depends on the current parent link, so call it before changing m_Parent.
    return transform.m_Parent ? transform.m_Parent->m_Children : m_Roots;
}

int World::SiblingIndexOf(const Transform& transform) const
{
    if (transform.m_Parent) {
        const auto& siblings = transform.m_Parent->m_Children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), &transform) - siblings.begin());
    }
    // All scenes share one root list, so only roots of the same scene are counted. With roots A
    // and B of one scene and K of another, in the order A, K, B, the index of B is 1.
    const int scene = transform.GetGameObject().m_SceneId;
    int index = 0;
    for (const Transform* root : m_Roots) {
        if (root == &transform)
            return index;
        index += root->GetGameObject().m_SceneId == scene;
    }
    return -1;
}

void World::MoveSibling(Transform& transform, int index)
{
    std::vector<Transform*>& siblings = SiblingsOf(transform);
    // Taken out first, so the index refers to the list without this transform: moving A to 1 in A,
    // B, C gives B, A, C.
    std::erase(siblings, &transform);
    if (transform.m_Parent) {
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, &transform);
        return;
    }
    // Roots: the index counts only the roots of the same scene.
    const int scene = transform.GetGameObject().m_SceneId;
    auto at = siblings.begin();
    int seen = 0;
    // Finds the root that now holds the wanted place and inserts before it. With A, K, B, C, where
    // K is of another scene, moving C to 1 skips K, stops at B and gives A, K, C, B. A larger
    // index runs to the end.
    for (; at != siblings.end(); ++at) {
        if ((*at)->GetGameObject().m_SceneId != scene)
            continue;
        if (seen == index)
            break;
        ++seen;
    }
    siblings.insert(at, &transform);
}

void World::Reparent(Transform& transform, Transform* parent)
{
    GameObject& object = transform.GetGameObject();
    // Read before the links change, so an object that becomes a root keeps the scene it was in.
    const int scene = object.SceneId();
    // Must come before the parent changes, because SiblingsOf follows the old link.
    std::erase(SiblingsOf(transform), &transform);
    transform.m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(&transform);
    } else {
        object.m_SceneId = scene;
        m_Roots.push_back(&transform);
    }
    // Last, so that callbacks see the finished hierarchy. It sends nothing when the new parent
    // leaves the object's activity as it was.
    RefreshActivation(object);
}

void World::RequestDestroy(Object& object)
{
    // Repeated requests are ignored, so an object enters the queue once.
    if (object.m_DestroyRequested || !object.IsAlive())
        return;
    if (auto* component = dynamic_cast<Component*>(&object); component && component->m_IsTransform) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    // Takes effect at once: the update passes skip a flagged component, although it is freed only
    // in ProcessDestroys.
    object.m_DestroyRequested = true;
    m_DestroyQueue.emplace_back(&object);
}

void World::KeepAcrossLoads(GameObject& object)
{
    // The root carries the scene id, so keeping a child keeps the whole tree it belongs to.
    object.GetTransform().Root().GetGameObject().m_SceneId = c_KeptSceneId;
}

void World::DestroySceneNow(int sceneId)
{
    for (GameObject* root : RootObjects(sceneId))
        if (root->IsAlive())
            DestroyObjectNow(*root);
}

std::vector<GameObject*> World::RootObjects(int sceneId) const
{
    // Builds a separate list, so m_Roots can change while the caller walks the result.
    std::vector<GameObject*> roots;
    for (Transform* root : m_Roots)
        if (root->GetGameObject().m_SceneId == sceneId)
            roots.push_back(&root->GetGameObject());
    return roots;
}

void World::RunUpdates()
{
    // Components added during this pass start in the next frame.
    const size_t count = m_Behaviours.size();
    // Starts run in a pass of their own, so no component is updated before the others due this
    // frame have started. One enabled too late for this loop is skipped below as well and starts
    // next frame.
    for (size_t i = 0; i < count; ++i) {
        if (!m_Behaviours[i].Life->Alive)
            continue;
        Component* component = m_Behaviours[i].Target;
        if (component->m_EnableCalled && !component->m_Started && !component->IsDestroyRequested()) {
            // Never reset, so Start runs once even if the component is disabled and enabled again.
            component->m_Started = true;
            Invoke(*component, &Component::Start, "Start");
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (!m_Behaviours[i].Life->Alive)
            continue;
        Component* component = m_Behaviours[i].Target;
        if (component->m_EnableCalled && component->m_Started && !component->IsDestroyRequested())
            Invoke(*component, &Component::Update, "Update");
    }
    // Routines resume after all updates and so see their results.
    m_Routines.ResumeFrameRoutines();
}

void World::RunLateUpdates()
{
    // Counted afresh, but a component added since the updates has not started and is skipped.
    const size_t count = m_Behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_Behaviours[i].Life->Alive)
            continue;
        Component* component = m_Behaviours[i].Target;
        if (component->m_EnableCalled && component->m_Started && !component->IsDestroyRequested())
            Invoke(*component, &Component::LateUpdate, "LateUpdate");
    }
}

void World::ProcessDestroys()
{
    // Walked by index: OnDestroy may request more destructions, carried out in this pass.
    for (size_t i = 0; i < m_DestroyQueue.size(); ++i) {
        // Null when an earlier entry already took this one along, for example a component queued
        // after its own object.
        Object* object = m_DestroyQueue[i].Get();
        if (!object)
            continue;
        if (auto* gameObject = dynamic_cast<GameObject*>(object))
            DestroyObjectNow(*gameObject);
        else if (auto* component = dynamic_cast<Component*>(object))
            DestroyComponentNow(*component);
    }
    m_DestroyQueue.clear();
    // Dead entries are removed here and not at the moment of destruction, because erasing them
    // inside an update pass would shift the indexes it walks.
    if (m_HasDeadBehaviours) {
        std::erase_if(m_Behaviours, [](const Behaviour& behaviour) { return !behaviour.Life->Alive; });
        m_HasDeadBehaviours = false;
    }
}

void World::NotifyDisabled(GameObject& object)
{
    for (const auto& component : object.m_Components) {
        if (component->m_EnableCalled) {
            component->m_EnableCalled = false;
            m_Routines.StopAll(component.get());
            Invoke(*component, &Component::OnDisable, "OnDisable");
        }
    }
    // A copy, because OnDisable may move children and change the list.
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children()))
        NotifyDisabled(child->GetGameObject());
}

void World::NotifyDestroyed(GameObject& object)
{
    for (const auto& component : object.m_Components) {
        // Needed even after NotifyDisabled, which passes over components that were already
        // disabled and may still have routines running.
        m_Routines.StopAll(component.get());
        // A component that never woke gets no OnDestroy.
        if (component->m_Awoken && !component->m_IsTransform) {
            component->m_Awoken = false;  // once only, even if OnDestroy destroys again
            Invoke(*component, &Component::OnDestroy, "OnDestroy");
        }
    }
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children()))
        NotifyDestroyed(child->GetGameObject());
}

void World::DestroyObjectNow(GameObject& object)
{
    if (!object.IsAlive() || object.m_BeingDestroyed)
        return;
    // Stops re-entry: a callback that destroys this object again returns at the check above.
    object.m_BeingDestroyed = true;
    // Also set for objects destroyed without a request, so RefreshComponent will not wake or
    // enable their components during teardown.
    object.m_DestroyRequested = true;
    // The whole subtree is disabled before any of it gets OnDestroy, and nothing is freed until
    // both walks are done.
    NotifyDisabled(object);
    NotifyDestroyed(object);
    // Unlinked before it is freed, so neither the parent nor the root list keeps a dangling
    // pointer.
    std::erase(SiblingsOf(object.GetTransform()), &object.GetTransform());
    object.GetTransform().m_Parent = nullptr;
    Release(object);
}

void World::Release(GameObject& object)
{
    // Children are freed before their parent, each cut loose first so that it holds no link to an
    // object about to go.
    for (Transform* child : std::vector<Transform*>(object.GetTransform().Children())) {
        child->m_Parent = nullptr;
        Release(child->GetGameObject());
    }
    // Marked dead before the memory goes, since the update list still has entries that rely on
    // these records.
    for (const auto& component : object.m_Components)
        component->m_Life->Alive = false;
    m_HasDeadBehaviours = true;
    object.m_Life->Alive = false;
    // Frees the object along with its components; the reference is invalid from here on.
    m_Objects.erase(&object);
}

void World::DestroyComponentNow(Component& component)
{
    if (!component.IsAlive())
        return;
    // Follows the order used for whole objects: routines stop, then OnDisable, then OnDestroy,
    // then the memory is freed.
    m_Routines.StopAll(&component);
    if (component.m_EnableCalled) {
        component.m_EnableCalled = false;
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
    if (component.m_Awoken) {
        component.m_Awoken = false;
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    component.m_Life->Alive = false;
    m_HasDeadBehaviours = true;
    // Fetched while the component still exists; the erase below destroys it, so nothing may use it
    // afterwards.
    auto& components = component.GetGameObject().m_Components;
    std::erase_if(components, [&](const std::unique_ptr<Component>& owned) { return owned.get() == &component; });
}

}  // namespace Platform
