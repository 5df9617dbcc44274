// The transform change of the modify commands, signed-angle rotation tweens, and the text,
// colour and waiting helpers.

#include "game/Utils/Extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "game/Utils/TweenRotateExtension.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Button.h"

using namespace Oskelt;
using Platform::EaseType;
using Platform::Tweens;

namespace {

// Holds one object whose position, rotation and scale differ on each axis, so that a change to the
// wrong axis shows up.
class ExtensionTest : public testing::Test {
protected:
    ExtensionTest()
    {
        // Tweens are global state, so any left by another test would upset the counts checked
        // here.
        Tweens::KillAll();
        Object = Platform::GameObject::Create("moved");
        T().SetLocalPosition({1, 2, 3});
        T().SetLocalEulerAngles({10, 20, 30});
        T().SetLocalScale({2, 3, 4});
    }
    // The destructor's body runs before the members are destroyed, so the tweens end while the
    // runtime and the object's world still exist.
    ~ExtensionTest() override { Tweens::KillAll(); }

    Platform::Transform& T() { return Object->GetTransform(); }
    // Moves the tweens on without running a frame, so a test decides exactly how far they get.
    static void Step(float seconds) { Tweens::Update(seconds, seconds); }

    Platform::Runtime Core;
    Platform::GameObject* Object = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The signed difference of two angles in degrees, -180 to 180.
float AngleBetween(float a, float b)
{
    // fmod keeps the sign of its first argument and stays within 360 either way, so a single shift
    // is enough. For 350 and 10 it gives 340, which becomes -20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

TEST_F(ExtensionTest, ModifyAtOnceSetsOnlyThePresentValues)
{
    // The optional values are position, rotation and scale, each as x, y, z, so the sixth one, 90,
    // is the rotation about z. With a duration of 0 it is set directly and no tween is left
    // behind.
    Extension::Modify(T(), EaseType::Linear, 0, 7, {}, {}, {}, {}, {}, 90);
    ExpectNear(T().LocalPosition(), {1, 2, 3});
    ExpectNear(T().LocalEulerAngles(), {10, 20, 90});
    ExpectNear(T().LocalScale(), {2, 3, 4});
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A negative duration also applies at once. The first, third and eighth values are set here:
    // position x, position z and scale y.
    Extension::Modify(T(), EaseType::Linear, -1, 7, 5, {}, 6, {}, {}, {}, {}, 0.5f);
    ExpectNear(T().LocalPosition(), {5, 2, 6});
    ExpectNear(T().LocalScale(), {2, 0.5f, 4});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(ExtensionTest, ModifyOverTimeTweensEachPresentValueUnderTheToken)
{
    Extension::Modify(T(), EaseType::Linear, 0.5f, 42, 4, {}, {}, {}, {}, {}, {}, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    // Half of the 0.5 seconds has passed: position x is halfway from 1 to 4 and scale y halfway
    // from 3 to 2, so both read 2.5.
    Step(0.25f);
    ExpectNear(T().LocalPosition(), {2.5f, 2, 3});
    ExpectNear(T().LocalScale(), {2, 2.5f, 4});

    // Completing the token ends the whole change at once.
    EXPECT_EQ(Tweens::Complete(42), 2);
    ExpectNear(T().LocalPosition(), {4, 2, 3});
    ExpectNear(T().LocalScale(), {2, 2, 4});
    ExpectNear(T().LocalEulerAngles(), {10, 20, 30});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(ExtensionTest, RotationsStartFromTheSignedAngleAndKeepTheOtherAxes)
{
    struct Case {
        float From, To, Halfway;
    };
    // Only the start is turned into a signed angle; the target is used as given. 350 starts as
    // -10, so halfway to 10 is 0. From 10 to 350 the turn goes the long way, through 180. 200
    // starts as -160, so halfway to -40 is -100.
    for (const Case& c : {Case{350, 10, 0}, Case{10, 350, 180}, Case{200, -40, 200 - 360 + 60}}) {
        T().SetLocalEulerAngles({15, 25, c.From});
        TweenRotateExtension::DOLocalRotateZ(T(), c.To, 1, false).SetEase(EaseType::Linear);
        Step(0.5f);
        const glm::vec3 angles = T().LocalEulerAngles();
        // Angles may be read back a full turn away from the expected number, so their difference
        // is compared, not the raw values.
        EXPECT_NEAR(AngleBetween(angles.z, c.Halfway), 0, 1e-2f) << c.From << " -> " << c.To;
        EXPECT_NEAR(angles.x, 15, 1e-2f);
        EXPECT_NEAR(angles.y, 25, 1e-2f);
        Step(0.5f);
        EXPECT_NEAR(AngleBetween(T().LocalEulerAngles().z, c.To), 0, 1e-2f) << c.From << " -> " << c.To;
    }
    // The X and Y helpers turn their own axis.
    T().SetLocalEulerAngles({0, 0, 0});
    TweenRotateExtension::DOLocalRotateX(T(), 40, 1, false).SetEase(EaseType::Linear);
    TweenRotateExtension::DOLocalRotateY(T(), -60, 1, false).SetEase(EaseType::Linear);
    Step(1);
    // A turn of -60 about y is read back as 300.
    ExpectNear(T().LocalEulerAngles(), {40, 300, 0});
    // The tweens die with their transform.
    TweenRotateExtension::DOLocalRotateZ(T(), 90, 1, false);
    // The tween lasts a second and has had less than that, so it can only be gone because its
    // target was destroyed. The frame comes first so that the destruction has taken effect before
    // the tweens are stepped.
    Platform::Object::Destroy(Object);
    Core.RunFrame(1.0 / 60);
    Step(0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Extension, TextHelpers)
{
    EXPECT_EQ(Extension::DeleteSpecialCharacters("a/b:c?"), "abc");
    // Only the ASCII marks are removed; the full-width comma and exclamation mark stay.
    EXPECT_EQ(Extension::DeleteSpecialCharacters(R"(\/:*?"<>|你好，世界！)"), "你好，世界！");

    // The range runs from 4E00 to 9FA5 with both ends included, so the code points just outside it
    // are tested too. Full-width punctuation lies outside it.
    EXPECT_TRUE(Extension::IsChinese(u'\u4E00'));
    EXPECT_TRUE(Extension::IsChinese(u'\u9FA5'));
    EXPECT_FALSE(Extension::IsChinese(u'\u4DFF'));
    EXPECT_FALSE(Extension::IsChinese(u'\u9FA6'));
    EXPECT_FALSE(Extension::IsChinese(u'，'));
    EXPECT_TRUE(Extension::HasChinese("Serrin说"));
    EXPECT_FALSE(Extension::HasChinese("Serrin，"));
    EXPECT_TRUE(Extension::AllChinese("中文"));
    // Empty text passes because it has no character that could fail.
    EXPECT_TRUE(Extension::AllChinese(""));
    EXPECT_FALSE(Extension::AllChinese("中文。"));

    struct Case {
        Platform::NullableString Text;
        bool Invalid;
    };
    // Null, empty and blank text are all invalid, and the ideographic and no-break spaces count as
    // blank. Blanks around other text do no harm.
    for (const Case& c : {Case{nullptr, true}, Case{"", true}, Case{" \t\n", true}, Case{"\u3000\u00A0", true},
                          Case{" a ", false}, Case{"中", false}}) {
        EXPECT_EQ(Extension::IsInvalid(c.Text), c.Invalid) << c.Text.ValueOrEmpty();
        EXPECT_EQ(Extension::IsValid(c.Text), !c.Invalid) << c.Text.ValueOrEmpty();
    }
}

TEST(Extension, ValueHelpers)
{
    EXPECT_EQ(Extension::SetAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), (Platform::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(Extension::SetX(glm::vec2(1, 2), 5), glm::vec2(5, 2));
    EXPECT_EQ(Extension::SetY(glm::vec2(1, 2), 5), glm::vec2(1, 5));
    EXPECT_EQ(Extension::SetX(glm::vec3(1, 2, 3), 5), glm::vec3(5, 2, 3));
    EXPECT_EQ(Extension::SetY(glm::vec3(1, 2, 3), 5), glm::vec3(1, 5, 3));
    EXPECT_EQ(Extension::SetZ(glm::vec3(1, 2, 3), 5), glm::vec3(1, 2, 5));

    std::vector<int> empty, full{1};
    // A null pointer, raw or shared, counts as empty and must not be followed.
    EXPECT_TRUE(Extension::IsNullOrEmpty<int>(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Extension::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Extension::IsNullOrEmpty(&full));
    EXPECT_TRUE(Extension::IsNullOrEmpty(std::shared_ptr<std::vector<int>>()));
    EXPECT_FALSE(Extension::IsNullOrEmpty(std::make_shared<std::vector<int>>(full)));
}

TEST_F(ExtensionTest, SetColorReplacesTheNormalAndHighlightedTintsOnly)
{
    auto* button = Object->AddComponent<Platform::Button>();
    Platform::ColorBlock before = button->Colors;
    // Set to values of their own so that a SetColor which rebuilt the whole block, instead of
    // changing two tints, would be noticed.
    before.ColorMultiplier = 2;
    before.FadeDuration = 0.3f;
    button->Colors = before;
    const Platform::Color purple{0x60 / 255.0f, 0x22 / 255.0f, 1, 1};

    Extension::SetColor(*button, purple);

    const Platform::ColorBlock& after = button->Colors;
    EXPECT_EQ(after.NormalColor, purple);
    EXPECT_EQ(after.HighlightedColor, purple);
    EXPECT_EQ(after.PressedColor, before.PressedColor);
    EXPECT_EQ(after.SelectedColor, before.SelectedColor);
    EXPECT_EQ(after.DisabledColor, before.DisabledColor);
    EXPECT_EQ(after.ColorMultiplier, 2);
    EXPECT_EQ(after.FadeDuration, 0.3f);
}

// A routine that waits for an operation through ToTask and keeps what the wait gave.
class Waiter : public Platform::Component {
public:
    // The flag is shared because the operation is moved into the routine: the test keeps its own
    // pointer and can still finish the operation from outside.
    struct Operation {
        std::shared_ptr<bool> Done;
        bool IsDone() const { return *Done; }
    };
    void Wait(Operation operation) { StartRoutine(Run(std::move(operation))); }
    std::optional<bool> Result;

private:
    // Takes the operation by value so that it lives in the coroutine's own frame; a reference
    // could outlive its target while the routine is suspended.
    Platform::Routine Run(Operation operation)
    {
        Result = co_await Extension::ToTask(std::move(operation));
    }
};

TEST_F(ExtensionTest, ToTaskResumesOnceTheOperationIsDone)
{
    auto* waiter = Object->AddComponent<Waiter>();
    auto done = std::make_shared<bool>(false);
    waiter->Wait({done});
    for (int i = 0; i < 3; ++i)
        Core.RunFrame(1.0 / 60);
    // Result stays empty until the wait ends, so this tells a wait still going on from one that
    // gave false.
    EXPECT_FALSE(waiter->Result.has_value());
    *done = true;
    Core.RunFrame(1.0 / 60);
    EXPECT_EQ(waiter->Result, true);
}

}  // namespace
