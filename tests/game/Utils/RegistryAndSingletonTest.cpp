// The type registry, the observable value and the scene singleton base.

#include <gtest/gtest.h>

#include "game/Utils/BindableProperty.h"
#include "game/Utils/ComponentSingleton.h"
#include "game/Utils/IocContainer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "tests/Support/LogCapture.h"

using namespace Oskelt;

namespace Oskelt::Probe {
// The virtual destructor makes the type polymorphic, which typeid(*asBase) needs to name the
// run-time class instead of Base.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Mixin {
    virtual ~Mixin() = default;
    int Padding = 0;
};
// Base sits behind Mixin, so a Multi* and its Base* differ.
struct Multi : Mixin, Base {};
// Polymorphic but unrelated to Base, so no cast from it to Base can succeed.
struct Other {
    virtual ~Other() = default;
};
}  // namespace Oskelt::Probe

// Lookup goes by the exact type used as key and does not search the class hierarchy. Registering
// under a key again replaces the object there, while Base and Derived remain two separate keys
// even when they hold the same object.
TEST(IocContainer, OneObjectPerTypeKeyComparedByIdentity)
{
    using namespace Oskelt::Probe;
    IocContainer container;
    auto a = std::make_shared<Derived>();
    auto b = std::make_shared<Derived>();
    container.Register<Derived>(a);
    container.Register<Derived>(b);
    EXPECT_EQ(container.Resolve<Derived>(), b.get()) << "a second registration replaces the first";
    // Replacing must not leave a second entry for the same key in Order.
    EXPECT_EQ(container.IfYouWantIt().Order.size(), 1u);

    container.Register<Base>(std::static_pointer_cast<Base>(a));
    EXPECT_EQ(container.Resolve<Base>(), a.get());
    // A separate container is needed here, since the first one already holds an object under
    // Derived.
    IocContainer onlyBase;
    onlyBase.Register<Base>(std::static_pointer_cast<Base>(a));
    try {
        onlyBase.Resolve<Derived>();
        FAIL() << "a base registration is not found under the derived type";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No object of type Oskelt::Probe::Derived registered");
    }

    // The cast gives the null a pointer type. A key with a null stored under it resolves to null,
    // whereas a key that was never registered throws, as above.
    container.Register<Base>(static_cast<Base*>(nullptr));
    EXPECT_EQ(container.Resolve<Base>(), nullptr) << "a stored null comes back as null";
}

// The key and the pointer's static type may differ here. Resolve has to convert the stored pointer
// to the requested type, which moves the address for Multi, because its Base part does not sit at
// the start of the object.
TEST(IocContainer, ExplicitKeysResolveAnyObjectOfTheKeyType)
{
    using namespace Oskelt::Probe;
    IocContainer container;
    Multi object;
    Base* asBase = &object;
    // Dereferencing inside typeid yields Multi, although the pointer's static type is Base*.
    container.Register(typeid(*asBase), asBase);
    EXPECT_EQ(container.Resolve<Multi>(), &object) << "found under its run-time class";

    container.Register(typeid(Base), asBase);
    EXPECT_EQ(container.Resolve<Base>(), asBase) << "a Base pointer under the Base key";
    container.Register(typeid(Base), &object);
    EXPECT_EQ(container.Resolve<Base>(), asBase) << "a derived object under its base's key, pointer adjusted";

    Other other;
    // Registering the unrelated object is accepted; the mismatch shows only when it is resolved.
    container.Register(typeid(Base), &other);
    EXPECT_THROW(container.Resolve<Base>(), InvalidCastError) << "an object that is not a Base";
}

TEST(BindableProperty, RaisesOnlyWhenTheValueChanges)
{
    BindableProperty<int> selected(-1);
    std::vector<int> seen;
    int readInHandler = 0;
    selected.OnValueChanged.Subscribe([&](const int& value) {
        seen.push_back(value);
        readInHandler = selected.Value();
    });
    // Three calls give two events: -1 to 3 raises, 3 to 3 does not, and 3 to -1 raises again, even
    // though -1 was the starting value.
    for (int value : {3, 3, -1})
        selected.SetValue(value);
    EXPECT_EQ(seen, (std::vector<int>{3, -1}));
    EXPECT_EQ(readInHandler, -1) << "the new value is stored before handlers run";
}

namespace {

// Counts across all Menu objects, so the test sets it back to 0 before creating one.
int g_Awakes = 0;

class Menu : public ComponentSingleton<Menu> {
protected:
    void OnAwake() override
    {
        ++g_Awakes;
        EXPECT_EQ(Instance(), this) << "Instance is set before OnAwake";
    }
};

}  // namespace

// The exception of the second instance does not reach the caller: AddComponent still returns a
// component and the failure appears as an error in the log. The first instance stays in place
// until it is destroyed, after which a new object can become the instance.
TEST(ComponentSingleton, ASecondLiveInstanceThrowsAndANewSceneTakesOver)
{
    // Declared before the runtime, so it is destroyed after it and captures for the runtime's
    // whole life.
    TestSupport::LogCapture logs;
    Platform::Runtime runtime;
    g_Awakes = 0;
    auto* first = Platform::GameObject::Create("first")->AddComponent<Menu>();
    auto* second = Platform::GameObject::Create("second")->AddComponent<Menu>();
    EXPECT_EQ(Menu::Instance(), first);
    EXPECT_EQ(g_Awakes, 1) << "the second object does not run OnAwake";
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "重复实例化单例"));
    (void)second;

    Platform::Object::Destroy(&first->GetGameObject());
    Platform::Object::Destroy(&second->GetGameObject());
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(Menu::Instance(), nullptr) << "a destroyed instance counts as absent";
    auto* next = Platform::GameObject::Create("next")->AddComponent<Menu>();
    EXPECT_EQ(Menu::Instance(), next);
    // One call from first and one from next; second added none.
    EXPECT_EQ(g_Awakes, 2);
}
