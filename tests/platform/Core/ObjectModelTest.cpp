/*
 * Pins down the object model's rules on callback order, activation, deferred destruction,
 * templates, siblings, layers and scene loads. A recording component appends each of its callbacks
 * to a list that the fixture owns, and tests compare that list with the expected sequence. The
 * components reach the list through one global pointer, which the fixture sets before a test body
 * runs and clears after the world is gone. Time moves only when a test runs a frame.
 */
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefabs.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Points at the running fixture's list and is null between tests, so a recorder must not outlive
// its fixture's runtime.
std::vector<std::string>* g_Calls = nullptr;

// Records every lifecycle callback as "<name>.<callback>".
class Recorder : public Component {
public:
    explicit Recorder(std::string name, bool throwOnAwake = false) : m_Name(std::move(name)), m_Throw(throwOnAwake) {}

protected:
    void Awake() override
    {
        // Recorded before the throw, so a failing Awake still appears in the list.
        Record("Awake");
        if (m_Throw)
            throw std::runtime_error("boom");
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* what) { g_Calls->push_back(m_Name + "." + what); }
    std::string m_Name;
    bool m_Throw;
};

// Gives each test a fresh runtime and an empty call list.
class ObjectModel : public testing::Test {
protected:
    ObjectModel() { g_Calls = &Calls; }
    ~ObjectModel() override
    {
        Core.reset();  // the world's last OnDestroy calls still record
        g_Calls = nullptr;
    }
    std::vector<std::string> Calls;
    // Optional so that the destructor can end the runtime early, while the list and the global
    // pointer are still valid.
    std::optional<Runtime> Core{std::in_place};
    // Refers into the optional, so it must not be used after the reset in the destructor.
    Runtime& RuntimeCore = *Core;
};

}  // namespace

// On an active object, Awake and OnEnable run inside AddComponent, while Start waits for the first
// frame and runs once. Switching the object off and on repeats OnDisable and OnEnable but not
// Awake or Start. An object marked for destruction still gets that frame's Update and LateUpdate
// before OnDisable and OnDestroy.
TEST_F(ObjectModel, LifecycleRunsInTheDocumentedOrder)
{
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>("a");
    EXPECT_EQ(Calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    RuntimeCore.RunFrame(0.016);
    RuntimeCore.RunFrame(0.016);
    object->SetActive(false);
    object->SetActive(true);
    Object::Destroy(object);
    EXPECT_TRUE(object->IsAlive()) << "destruction waits for the end of the frame";
    RuntimeCore.RunFrame(0.016);

    EXPECT_EQ(Calls, (std::vector<std::string>{
                         "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                         "a.LateUpdate", "a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate", "a.OnDisable",
                         "a.OnDestroy"}));
}

// Components added under an inactive parent stay silent until the parent is activated. A disabled
// component is still woken then, but gets no OnEnable, Start or updates.
TEST_F(ObjectModel, InactiveObjectsWakeWhenFirstActivatedAndDisabledComponentsSkipUpdates)
{
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    child->AddComponent<Recorder>("child");
    auto* disabled = child->AddComponent<Recorder>("disabled");
    disabled->SetEnabled(false);
    EXPECT_TRUE(Calls.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    RuntimeCore.RunFrame(0.016);
    EXPECT_EQ(Calls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "disabled.Awake", "child.Start",
                                               "child.Update", "child.LateUpdate"}));
}

// An exception in Awake is caught and logged with its message. It stops neither the OnEnable of
// the same component nor the waking of the next one.
TEST_F(ObjectModel, AFailingCallbackIsLoggedAndTheOthersStillRun)
{
    TestSupport::LogCapture log;
    GameObject* object = GameObject::Create("a");
    {
        World::BuildScope build(RuntimeCore.GetWorld());
        object->AddComponent<Recorder>("bad", true);
        object->AddComponent<Recorder>("good");
    }
    EXPECT_EQ(Calls, (std::vector<std::string>{"bad.Awake", "bad.OnEnable", "good.Awake", "good.OnEnable"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(ObjectModel, HandlesReadNullOnlyAfterTheDeferredDestroy)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto* component = child->AddComponent<Recorder>("c");
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> componentRef(component);

    // Destroying the parent takes its child and the child's component along, but references to
    // them stay valid until the frame has run.
    Object::Destroy(parent);
    EXPECT_TRUE(childRef);
    RuntimeCore.RunFrame(0.016);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
    EXPECT_EQ(RuntimeCore.GetWorld().ObjectCount(), 0u);
}

TEST_F(ObjectModel, DestroyingAComponentLeavesItsObject)
{
    GameObject* object = GameObject::Create("a");
    auto* first = object->AddComponent<Recorder>("first");
    object->AddComponent<Recorder>("second");
    // Destroyed before its first frame, the component gets OnDestroy without an Update, unlike a
    // whole destroyed object, which is still updated in its last frame.
    Object::Destroy(first);
    RuntimeCore.RunFrame(0.016);
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
    EXPECT_NE(std::find(Calls.begin(), Calls.end(), "first.OnDestroy"), Calls.end());
    EXPECT_EQ(std::find(Calls.begin(), Calls.end(), "first.Update"), Calls.end());
}

// Instantiating holds back the callbacks of everything the builder creates until the builder
// returns, then wakes root and label before handing the clone to the caller. An unregistered name
// gives null.
TEST_F(ObjectModel, ATemplateCloneWakesAllItsComponentsBeforeReturningInCreationOrder)
{
    Prefabs::Register("Test/Item", [](Transform* parent) {
        GameObject* root = GameObject::Create("item", parent);
        root->AddComponent<Recorder>("root");
        GameObject* label = GameObject::Create("label", &root->GetTransform());
        label->AddComponent<Recorder>("label");
        // Nothing may have woken yet: the template's fields are still being set.
        EXPECT_TRUE(g_Calls->empty());
        return root;
    });
    GameObject* list = GameObject::Create("list");
    GameObject* clone = Prefabs::Instantiate("Test/Item", &list->GetTransform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(&clone->GetTransform().GetChild(0)->GetGameObject().GetTransform(), clone->GetTransform().Find("label"));
    EXPECT_EQ(Calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "label.Awake", "label.OnEnable"}));
    EXPECT_EQ(Prefabs::Instantiate("Test/Missing", nullptr), nullptr);
}

TEST_F(ObjectModel, SiblingOrderCanBeReadAndChanged)
{
    GameObject* parent = GameObject::Create("p");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c"})
        children.push_back(GameObject::Create(name, &parent->GetTransform()));
    // From a, b, c this gives c, a, b; moving a to the end then gives c, b, a, which leaves b at
    // index 1.
    children[2]->GetTransform().SetSiblingIndex(0);
    children[0]->GetTransform().SetAsLastSibling();
    std::string order;
    for (Transform* child : parent->GetTransform().Children())
        order += child->GetGameObject().Name();
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(children[1]->GetTransform().GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, here 2 of three children.
    children[1]->GetTransform().SetSiblingIndex(99);
    EXPECT_EQ(children[1]->GetTransform().GetSiblingIndex(), 2);
}

TEST_F(ObjectModel, LayersAreZeroToThirtyOne)
{
    GameObject* object = GameObject::Create("a");
    object->SetLayer(31);
    EXPECT_EQ(object->Layer(), 31);
    EXPECT_THROW(object->SetLayer(32), std::out_of_range);
    EXPECT_THROW(object->SetLayer(-1), std::out_of_range);
}

// Follows two loads: one made at once, and one requested and then carried out by the next frame.
// Objects marked as kept survive the second load and are listed under a scene id of their own.
TEST_F(ObjectModel, ASceneLoadDestroysTheOldSceneButKeepsKeptObjects)
{
    std::vector<std::string> hooks;
    RuntimeCore.Scenes().RegisterScene("First", [] {
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<Recorder>("kept");
        World::Current().KeepAcrossLoads(*kept);
        GameObject::Create("temporary")->AddComponent<Recorder>("temporary");
    });
    RuntimeCore.Scenes().RegisterScene("Second", [] { GameObject::Create("next")->AddComponent<Recorder>("next"); });
    RuntimeCore.Scenes().AddAfterFirstSceneLoadHook([&] {
        // Notes how many callbacks had run. Two components with Awake and OnEnable each make 4, so
        // the hook comes after waking and before any Start.
        hooks.push_back("hook after " + std::to_string(Calls.size()) + " calls");
    });

    RuntimeCore.Scenes().LoadSceneNow("First");
    EXPECT_EQ(hooks, (std::vector<std::string>{"hook after 4 calls"})) << "after waking, before the first frame";
    // The clock caps a step at a third of a second, so a 0.5 s frame advances the time by 1/3.
    RuntimeCore.RunFrame(0.5);
    EXPECT_FLOAT_EQ(RuntimeCore.Clock().TimeSinceSceneLoad(), 1.0f / 3.0f) << "a long frame is capped";

    // Clearing the list means that the searches below see what the second load caused and nothing
    // from the first.
    Calls.clear();
    RuntimeCore.Scenes().LoadScene("Second");
    EXPECT_TRUE(RuntimeCore.Scenes().IsLoadPending());
    RuntimeCore.RunFrame(0.1);
    EXPECT_EQ(RuntimeCore.Scenes().ActiveSceneName(), "Second");
    // The frame that performs the load does not count towards the new scene's time: its 0.1 s
    // leaves the value at zero.
    EXPECT_FLOAT_EQ(RuntimeCore.Clock().TimeSinceSceneLoad(), 0.0f);
    EXPECT_NE(std::find(Calls.begin(), Calls.end(), "temporary.OnDestroy"), Calls.end());
    EXPECT_EQ(std::find(Calls.begin(), Calls.end(), "kept.OnDestroy"), Calls.end());
    EXPECT_NE(std::find(Calls.begin(), Calls.end(), "next.Awake"), Calls.end());
    EXPECT_EQ(RuntimeCore.GetWorld().RootObjects(World::c_KeptSceneId).size(), 1u);
    EXPECT_EQ(hooks.size(), 1u) << "the hook runs once";
    EXPECT_THROW(RuntimeCore.Scenes().LoadScene("Nowhere"), std::invalid_argument);
}

// Parenting an object to its own descendant would close a cycle in the hierarchy, so the call
// throws.
TEST_F(ObjectModel, AChildCannotBecomeItsAncestorsParent)
{
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->GetTransform());
    EXPECT_THROW(parent->GetTransform().SetParent(&child->GetTransform()), std::invalid_argument);
}
