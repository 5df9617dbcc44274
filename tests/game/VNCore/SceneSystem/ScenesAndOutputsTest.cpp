// Scenes on their own layers, outputs stacked by layer, the camera switch and the split screen,
// on the recording device.

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

#include <cmath>

#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SceneSystem/VNTransformController.h"
#include "platform/Core/Prefabs.h"
#include "platform/Render/Camera.h"
#include "platform/Render/Material.h"
#include "platform/UI/RawImage.h"
#include "tests/Support/LogCapture.h"

namespace StageTest {
namespace {

using namespace Oskelt;

// Checks which scene, camera and output draw where. The tests either build scenes by hand through
// NewScene and ask the registry directly, or hand a command list to the stage and run frames,
// since the commands take effect only once a frame runs. A scene's current camera draws into its
// output's texture, and the output manager orders the outputs among their siblings. The later
// fixtures follow the same pattern for fading from one camera to another and for narrowing two
// outputs side by side, where progress depends on the frame time that has been run.
class ScenesTest : public RecordingStageTest {
protected:
    // A registered scene from the "Standard" template under `key`.
    VNSceneController& NewScene(const std::string& key)
    {
        // Built by hand instead of through AddScene commands, so the key and the core have to be
        // set before the template's objects are registered and the scene is offered to the
        // registry.
        auto* scene = Platform::Prefabs::Instantiate("Scene/Standard", nullptr)->GetComponent<VNSceneController>();
        scene->VNSceneKey = key;
        scene->SetCore(Stage->Engine.get());
        scene->RegisterTemplateObjects();
        if (!Stage->Scenes().AddScene(*scene))
            scene->Dispose();
        return *scene;
    }
};

TEST_F(ScenesTest, ScenesTakeTheLowestFreeLayerAndAFullStageRegistersNothing)
{
    // The reference stays usable after RemoveScene below, because the object is destroyed only at
    // the end of a frame and this test runs none.
    VNSceneController& first = NewScene("s0");
    EXPECT_EQ(first.CurrentLayer, 10);
    EXPECT_EQ(NewScene("s1").CurrentLayer, 11);
    // With s0 and s1 this makes 22 scenes. Counting up from layer 10 they fill layers 10 to 31,
    // the last bit of a 32-bit culling mask.
    for (int i = 2; i < 22; ++i)
        NewScene("s" + std::to_string(i));
    EXPECT_EQ(Stage->Scenes().Scenes().size(), 22u);

    // Made without NewScene so that the try block covers nothing but the AddScene call that has to
    // throw.
    auto* extra = Platform::Prefabs::Instantiate("Scene/Standard", nullptr)->GetComponent<VNSceneController>();
    extra->VNSceneKey = "s22";
    try {
        Stage->Scenes().AddScene(*extra);
        ADD_FAILURE() << "a 23rd scene found a layer";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "场景层已满");
    }
    // Never registered: no scene of the registry renders the game's own layer 0.
    EXPECT_EQ(Stage->Scenes().FindScene("s22"), nullptr);
    EXPECT_EQ(Stage->Scenes().Scenes().size(), 22u);

    // Frees layer 10, the lowest one, while 11 to 31 stay taken. The next scene must therefore get
    // 10 again, and it can use the key "s22" because the failed attempt left no entry behind.
    Stage->Scenes().RemoveScene("s0");
    // Out of the picture at once, though destroyed only at the end of the frame: the next scene
    // takes its layer and must not see its objects.
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_EQ(NewScene("s22").CurrentLayer, 10);
}

TEST_F(ScenesTest, EveryObjectOfASceneLiesOnItsLayerAndItsCamerasSeeThatLayerAlone)
{
    VNSceneController& scene = NewScene("main");
    // The layer is changed after the template's objects were registered, so SetLayer has to reach
    // objects and cameras that already exist.
    scene.SetLayer(12);
    // A std::function rather than auto, because the lambda calls itself to walk the whole tree
    // below the scene.
    std::function<void(Platform::Transform&)> check = [&](Platform::Transform& transform) {
        EXPECT_EQ(transform.GetGameObject().Layer(), 12) << transform.GetGameObject().Name();
        for (Platform::Transform* child : transform.Children())
            check(*child);
    };
    check(scene.TransformCache());
    // 4096 is 1 << 12: the bit of layer 12 and no other.
    for (VNCameraController* camera : scene.Cameras())
        EXPECT_EQ(camera->CurrentCamera->CullingMask(), 4096u);
}

TEST_F(ScenesTest, LookupsFallBackToTheDefaultSceneAndDuplicatesAreRefused)
{
    VNSceneController& main = NewScene("main");
    VNSceneController& other = NewScene("other");
    Stage->Scenes().SetDefaultSceneKey("main");
    // An empty key and an unknown key both end at the default scene, while a registered key finds
    // its own scene.
    EXPECT_EQ(&Stage->Scenes().GetScene(""), &main);
    EXPECT_EQ(&Stage->Scenes().GetScene("nowhere"), &main);
    EXPECT_EQ(&Stage->Scenes().GetScene("other"), &other);

    TestSupport::LogCapture log;
    auto* copy = Platform::Prefabs::Instantiate("Scene/Standard", nullptr)->GetComponent<VNSceneController>();
    copy->VNSceneKey = "main";
    // A duplicate key is refused with a return value and a warning, unlike a full stage, which
    // throws. The scene registered first keeps the key.
    EXPECT_FALSE(Stage->Scenes().AddScene(*copy));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "场景 main 已经存在"));
    EXPECT_EQ(&Stage->Scenes().GetScene("main"), &main);

    // With the default key gone there is nothing left to fall back to, so the same empty key that
    // found "main" above now throws.
    Stage->Scenes().ClearState();
    EXPECT_TRUE(Stage->Scenes().DefaultSceneKey().IsNull());
    EXPECT_THROW(Stage->Scenes().GetScene(""), Platform::KeyNotFoundError);
}

TEST_F(ScenesTest, TemplatesRegisterChildrenFirstPassOverMarkersAndMakeTheFirstCameraCurrent)
{
    // The template nests one camera in a marker and puts the other directly under the root, after
    // the marker. If the marker's offset were kept, "near" would stand at x = 5 + 1 = 6 instead of
    // 1.
    Platform::Prefabs::Register("Scene/TwoCameras", [](Platform::Transform* parent) {
        Platform::GameObject* root = Platform::GameObject::Create("TwoCameras", parent);
        root->AddComponent<VNSceneController>();
        Platform::GameObject* marker = Platform::GameObject::Create("Group", &root->GetTransform());
        marker->AddComponent<VNTransformController>();
        marker->GetTransform().SetLocalPosition({5, 0, 0});
        Platform::GameObject* first = Platform::Prefabs::Instantiate("Prefabs/VNSceneSystem/Camera", &marker->GetTransform());
        first->SetName("near");
        first->GetTransform().SetLocalPosition({1, 2, 3});
        Platform::Prefabs::Instantiate("Prefabs/VNSceneSystem/Camera", &root->GetTransform())->SetName("far");
        return root;
    });
    Stage->Play(Then(Opening("main", "TwoCameras"), {}));
    Stage->Frames(1.0 / 60);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    ASSERT_EQ(scene.Cameras().size(), 2u);
    VNCameraController& near = scene.GetCamera("near");
    // "near" is current although it lies one level deeper than "far": the marker's children are
    // registered before the walk goes on to the marker's next sibling.
    EXPECT_EQ(scene.CurrentCamera.Get(), &near);
    // Directly under the scene with its own local values: the marker's offset no longer applies.
    EXPECT_EQ(near.TransformCache().Parent(), &scene.TransformCache());
    EXPECT_EQ(near.TransformCache().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(near.CurrentCamera->IsEnabled());
    EXPECT_FALSE(scene.GetCamera("far").CurrentCamera->IsEnabled());
    // The lookups differ on a miss: GetImage throws for an unknown key, while GetCharacter returns
    // null for an empty one, so callers must check its result.
    EXPECT_THROW(scene.GetImage("none"), Platform::KeyNotFoundError);
    EXPECT_EQ(scene.GetCharacter(""), nullptr);
}

TEST_F(ScenesTest, OutputsStackByLayerFromSiblingIndexOne)
{
    // The layers are given out of order on purpose: a has 2, b has 0 and c has 1, so sorting must
    // yield b, c, a at indices 1, 2 and 3, whatever the order of creation.
    Stage->Play({Cmd<AddOutput>([](auto& c) { c.OutputKey = "a", c.Layer = 2; }),
                 Cmd<AddOutput>([](auto& c) { c.OutputKey = "b", c.Layer = 0; }),
                 Cmd<AddOutput>([](auto& c) { c.OutputKey = "c", c.Layer = 1; })});
    Stage->Frames(2.0 / 60);
    OutputManager& outputs = Stage->Outputs();
    EXPECT_EQ(outputs.GetOutput("a").TransformCache().GetSiblingIndex(), 3);
    EXPECT_EQ(outputs.GetOutput("b").TransformCache().GetSiblingIndex(), 1);
    EXPECT_EQ(outputs.GetOutput("c").TransformCache().GetSiblingIndex(), 2);
    EXPECT_NE(outputs.GetOutput("a").Material(), outputs.GetOutput("b").Material());

    outputs.RemoveOutput("b");
    // Removal only marks the order as stale; the frame that follows closes the gap, moving c from
    // 2 to 1 and a from 3 to 2.
    EXPECT_TRUE(outputs.IsDitry);
    Stage->Frames(1.0 / 60);
    EXPECT_EQ(outputs.GetOutput("c").TransformCache().GetSiblingIndex(), 1);
    EXPECT_EQ(outputs.GetOutput("a").TransformCache().GetSiblingIndex(), 2);
    EXPECT_THROW(outputs.RemoveOutput("b"), Platform::KeyNotFoundError);
}

TEST_F(ScenesTest, AnOverlayOutputHangsUnderTheOverlayParentAtNineTenthsScale)
{
    Stage->Play({Cmd<AddOutput>([](auto& c) { c.OutputKey = "main"; }),
                 Cmd<AddOutput>([](auto& c) { c.OutputKey = "o", c.IsSundrel = true; })});
    Stage->Frames(1.0 / 60);
    OutputController& overlay = Stage->Outputs().GetOutput("o");
    EXPECT_EQ(overlay.TransformCache().Parent(), Stage->SundrelOutput);
    EXPECT_EQ(overlay.TransformCache().LocalScale(), glm::vec3(0.9f));
    EXPECT_EQ(Stage->Outputs().GetOutput("main").TransformCache().LocalScale(), glm::vec3(1));
}

TEST_F(ScenesTest, RemovingAnOutputLeavesItsSceneWithNoTargetAndNothingOnTheScreen)
{
    Stage->Play(Opening());
    Stage->Frames(1.0 / 60);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    // Taken before the output is removed, since the checks below need the same camera after the
    // scene has lost its output.
    VNCameraController& camera = *scene.CurrentCamera;
    EXPECT_EQ(camera.TargetTexture(), Stage->Outputs().GetOutput("main").OutputRT);
    EXPECT_TRUE(camera.CurrentCamera->IsEnabled());

    Stage->Outputs().RemoveOutput("main");
    EXPECT_FALSE(scene.CurrentOutput);
    // A camera without a target texture would draw straight to the screen, so losing the target
    // and being disabled have to go together.
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    EXPECT_FALSE(camera.CurrentCamera->IsEnabled());
    Device.ClearCalls();
    Stage->Frames(1.0 / 60);
    // Target 0 is the screen. The rfind call with position 0 tests whether the group's name starts
    // with "Camera", which leaves draws by others, such as the interface, out of the check.
    for (const auto& call : Device.Calls)
        EXPECT_FALSE(call.Kind == Platform::RecordedCallKind::Draw && call.Target == 0 &&
                     call.Group.rfind("Camera", 0) == 0)
            << "a stage camera drew into the screen";
}

TEST_F(ScenesTest, AnOutputAddedUnderATakenKeyIsDeactivatedAgain)
{
    Stage->Play({Cmd<AddOutput>([](auto& c) { c.OutputKey = "main"; }),
                 Cmd<AddOutput>([](auto& c) { c.OutputKey = "main"; })});
    // Capturing can start after Play because the commands, and with them the error, run in the
    // frame below.
    TestSupport::LogCapture log;
    Stage->Frames(1.0 / 60);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Key: main"));
    int active = 0;
    // The second command does create an object before its key is refused, so the children are
    // counted by whether they are active. Children without an OutputController do not count.
    for (Platform::Transform* child : Stage->MainOutput->Children())
        active += child->GetGameObject().GetComponent<OutputController>() != nullptr && child->GetGameObject().ActiveSelf();
    EXPECT_EQ(active, 1);
    EXPECT_EQ(Stage->Outputs().Outputs().size(), 1u);
}

class CameraSwitchTest : public RecordingStageTest {};

TEST_F(CameraSwitchTest, TheNewCameraBecomesCurrentPastHalfwayAndTheOldOneStopsAtTheEnd)
{
    Stage->Play(Then(Opening(), {Cmd<AddCamera>([](auto& c) { c.VNCameraKey = "c2"; }),
                                 Cmd<SetSceneCamera>([](auto& c) {
                                     c.VNCameraKey = "c2";
                                     c.Duration = 1;
                                 })}));
    Stage->Frames(1.0 / 60);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    VNCameraController& old = scene.GetCamera("camera");
    VNCameraController& next = scene.GetCamera("c2");
    OutputController& output = Stage->Outputs().GetOutput("main");
    EXPECT_EQ(scene.CurrentCamera.Get(), &old);
    // During the fade the new camera draws into the second texture, and the output's material
    // mixes the two by its progress value.
    EXPECT_EQ(next.TargetTexture(), output.CrossFadeRT);
    EXPECT_TRUE(next.CurrentCamera->IsEnabled());
    // Commands that act on the current camera see the old one until the fade passes halfway.
    const int progressId = Platform::PropertyToID("_CrossFadeProgress");
    // Thirty frames are half a second of the one-second fade, enough to carry the progress over
    // 0.5 and see the current camera change inside the loop.
    for (int frame = 0; frame < 30; ++frame) {
        const float progress = output.Material()->GetFloat(progressId);
        EXPECT_EQ(scene.CurrentCamera.Get(), progress > 0.5f ? &next : &old) << progress;
        Stage->Frames(1.0 / 60);
    }
    EXPECT_EQ(scene.CurrentCamera.Get(), &next);
    // The click ends the fade early. The new camera then moves to the main texture and the
    // progress returns to 0, so the next fade starts from the same state.
    Stage->ClickFrame();
    EXPECT_EQ(scene.CurrentCamera.Get(), &next);
    EXPECT_FALSE(old.CurrentCamera->IsEnabled());
    EXPECT_EQ(next.TargetTexture(), output.OutputRT);
    EXPECT_EQ(output.Material()->GetFloat(Platform::PropertyToID("_CrossFadeProgress")), 0.0f);
}

TEST_F(CameraSwitchTest, SwitchingAtOnceOrToTheCurrentCameraHappensInTheSameFrame)
{
    // Neither switch has a duration. The first names the camera that is already current and must
    // not hold the script, or the second would not run within the one frame below.
    Stage->Play(Then(Opening(), {Cmd<AddCamera>([](auto& c) { c.VNCameraKey = "c2"; }),
                                 Cmd<SetSceneCamera>([](auto& c) { c.VNCameraKey = "camera"; }),
                                 Cmd<SetSceneCamera>([](auto& c) { c.VNCameraKey = "c2"; })}));
    Stage->Frames(1.0 / 60);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    EXPECT_EQ(scene.CurrentCamera.Get(), &scene.GetCamera("c2"));
    EXPECT_FALSE(scene.GetCamera("camera").CurrentCamera->IsEnabled());
    EXPECT_EQ(scene.GetCamera("c2").TargetTexture(), Stage->Outputs().GetOutput("main").OutputRT);
}

class SplitScreenTest : public RecordingStageTest {
protected:
    // Opening runs twice, so "right" is the default scene afterwards; the split itself finds its
    // sides by output key.
    Oskelt::CommandList TwoOutputs()
    {
        return Then(Then(Opening("left", "Standard", "left", 0), Opening("right", "Standard", "right", 1)),
                    {Cmd<StartSplitScreen>([](auto& c) {
                        c.OutputLeftKey = "left";
                        c.OutputRightKey = "right";
                    })});
    }
    static float X(OutputController& output)
    {
        return static_cast<Platform::RectTransform&>(output.TransformCache()).AnchoredPosition().x;
    }
};

TEST_F(SplitScreenTest, BothOutputsEndNarrowedAThousandUnitsApart)
{
    struct Case {
        const char* Name;
        bool ClickEarly;
    };
    // Both ways through the split must reach the same end state. Each case starts on a new 2400 ×
    // 1350 stage, so nothing carries over from the one before.
    for (const Case& c : {Case{"played through", false}, Case{"ended by a click", true}}) {
        SCOPED_TRACE(c.Name);
        Stage.reset();
        Stage.emplace(Core, glm::ivec2(2400, 1350));
        Stage->Play(TwoOutputs());
        Stage->Frames(1.0 / 60);
        EXPECT_TRUE(Stage->State().IsWait);
        if (c.ClickEarly)
            Stage->ClickFrame();
        else
            Stage->Frames(2.1);
        OutputController& left = Stage->Outputs().GetOutput("left");
        OutputController& right = Stage->Outputs().GetOutput("right");
        EXPECT_FALSE(Stage->State().IsWait);
        // A third of the stage's width, 2400 / 3 = 800, at full height. The two textures of an
        // output are narrowed alike, so a later camera fade matches in size.
        EXPECT_EQ(left.OutputRT->Width(), 800);
        EXPECT_EQ(left.OutputRT->Height(), 1350);
        EXPECT_EQ(right.CrossFadeRT->Width(), 800);
        EXPECT_FLOAT_EQ(X(left), -500);
        EXPECT_FLOAT_EQ(X(right), 500);
        EXPECT_FALSE(left.LeftMask->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(static_cast<Platform::RectTransform&>(right.MiddleMask->GetTransform()).AnchoredPosition().y, -1350);
        // The cameras follow the narrower target.
        EXPECT_NEAR(Stage->Scenes().GetScene("left").CurrentCamera->CurrentCamera->Aspect(), 800.0f / 1350, 1e-5);
    }
}

TEST_F(SplitScreenTest, AnOutputWithNoSceneIsLoggedAndLeftAsItWas)
{
    Stage->Play({Cmd<AddOutput>([](auto& c) { c.OutputKey = "left"; }),
                 Cmd<AddOutput>([](auto& c) { c.OutputKey = "right"; }),
                 Cmd<StartSplitScreen>([](auto& c) {
                     c.OutputLeftKey = "left";
                     c.OutputRightKey = "right";
                 })});
    TestSupport::LogCapture log;
    // Runs longer than the 2.1 seconds in which the split above finishes, so a change that came
    // late would show in the width or the position.
    Stage->Frames(2.2);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "分屏"));
    EXPECT_EQ(Stage->Outputs().GetOutput("left").OutputRT->Width(), 2400);
    EXPECT_EQ(X(Stage->Outputs().GetOutput("right")), 0);
}

}  // namespace
}  // namespace StageTest
