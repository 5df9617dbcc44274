// Layered characters, what cameras leave out, and stage objects that go while they change
// (run under AddressSanitizer in CI's sanitizer build).

#include "tests/game/VNCore/SceneSystem/StageCommandsSupport.h"
#include "tests/game/VNCore/SceneSystem/StageTestSupport.h"

#include <cmath>

#include "game/VNCore/Render/Character/LayeredCharacterController.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/Render/StageMaterials.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/VNBackGroundController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNCharacterController.h"
#include "game/VNCore/SceneSystem/VNImageController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/Prefabs.h"
#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "tests/Support/LogCapture.h"

namespace StageTest {
namespace {

using namespace Oskelt;

// Builds one layer entry of a pose with a white tint. Without a file name the entry leaves
// FileName at its default, which the fade-out pose below uses to list a layer without giving it a
// new picture.
PoseLayerData Layer(const char* name, bool visible, const char* file = nullptr, float duration = 0, bool fadeOut = false)
{
    PoseLayerData layer;
    layer.LayerName = name;
    layer.IsVisible = visible;
    layer.TintColor = {1, 1, 1, 1};
    if (file != nullptr)
        layer.FileName = file;
    layer.Duration = duration;
    layer.FadeOut = fadeOut;
    return layer;
}

// Builds a three-layer rig from nothing: pictures, a prefab, character data with four poses, then
// a figure added to the opened scene. The order matters, since instantiating and posing the figure
// look up what was registered before. Figure and Rig are plain pointers and own nothing.
class LayeredTest : public RecordingStageTest {
protected:
    LayeredTest()
    {
        // Paths run character, layer, file, so a pose entry for "face" with file "笑" finds
        // Character/Rig/face/笑. A pose that names a new file needs its picture added here.
        for (const char* path : {"Character/Rig/body/站", "Character/Rig/face/平静", "Character/Rig/face/笑", "Character/Rig/hand/举"})
            Stage->Pictures.Add(path, 10, 20, Platform::Color32{255, 255, 255, 255});
        // The lambda runs when the prefab is instantiated, not here, so it captures nothing from
        // the constructor.
        Platform::Prefabs::Register("Character/Rig/Layered", [](Platform::Transform* parent) {
            Platform::GameObject* root = Platform::GameObject::Create("Rig", parent);
            auto* rig = root->AddComponent<LayeredCharacterController>();
            for (const char* name : {"body", "face", "hand"}) {
                // The child's name has to equal the LayerName used in the poses, because layers
                // are looked up by that name.
                Platform::GameObject* layer = Platform::GameObject::Create(name, &root->GetTransform());
                auto* sprite = layer->AddComponent<Platform::SpriteRenderer>();
                sprite->SetSharedMaterial(StageMaterials::Picture());
                LayeredCharacterRendererBinding binding;
                binding.CurrentRenderer = sprite;
                rig->Renderers.push_back(binding);
            }
            return root;
        });
        auto data = std::make_shared<CharacterData>();
        data->ID = "Rig";
        // The pose texture takes this size, as the drawing test below checks with 1000 by 2000.
        data->Size = {1000, 2000};
        data->CharacterType = CharacterType::Layered;
        data->LayeredCharacterPose.emplace();
        auto pose = [&](const char* name, LayeredCharacterPoseType type, std::vector<PoseLayerData> layers,
                        std::vector<std::string> aliases = {}) {
            auto made = std::make_shared<LayeredCharacterPoseData>();
            made->PoseName = name;
            made->PoseType = type;
            made->Layers = std::move(layers);
            data->LayeredCharacterPose->Add(name, made);
            // An alias stores the same shared pose object under another key, not a copy, so a
            // change to the pose shows under both names.
            for (const auto& alias : aliases)
                data->LayeredCharacterPose->Add(alias, made);
        };
        // The state pose lists body and face and leaves out hand on purpose: the first test relies
        // on the missing layer being hidden.
        pose("站", LayeredCharacterPoseType::State, {Layer("body", true, "站"), Layer("face", true, "平静")}, {"普通"});
        pose("举手", LayeredCharacterPoseType::Action, {Layer("hand", true, "举")});
        pose("笑", LayeredCharacterPoseType::Action, {Layer("face", true, "笑", 0.5f)});
        // The entry is marked visible although it fades out: the layer has to stay shown during
        // the 0.5 s fade and is hidden at its end.
        pose("收脸", LayeredCharacterPoseType::Action, {Layer("face", true, nullptr, 0.5f, true)});
        m_Data = data;

        // The opening has to play and a frame has to pass first, because it sets up the scene
        // "main" that the figure is added to below.
        Stage->Play(Opening());
        Stage->Frames(1.0 / 60);
        Figure = Platform::Prefabs::Instantiate("Prefabs/VNSceneSystem/Character", nullptr)->GetComponent<VNCharacterController>();
        Figure->SetData("rig", m_Data);
        Stage->Scenes().GetScene("main").AddCharacter(*Figure);
        // The cast gives null if the figure did not end up with a layered renderer. The first test
        // asserts on that before it uses the rig.
        Rig = dynamic_cast<LayeredCharacterController*>(Figure->Renderer());
    }

    // Reads the layer's visibility flag, not its alpha, so a layer that is halfway through a fade
    // still counts as visible.
    bool Visible(const char* layer) { return Rig->RendererDictionary.At(layer)->IsVisible; }

    std::shared_ptr<CharacterData> m_Data;
    VNCharacterController* Figure = nullptr;
    LayeredCharacterController* Rig = nullptr;
};

TEST_F(LayeredTest, StatePosesHideWhatTheyLeaveOutAndActionPosesChangeOnlyWhatTheyList)
{
    ASSERT_NE(Rig, nullptr);
    // "普通" is the alias of "站", so this also checks that poses are found by their other name.
    Figure->SetPose("普通", 0, -999);
    EXPECT_TRUE(Visible("body"));
    EXPECT_TRUE(Visible("face"));
    EXPECT_FALSE(Visible("hand"));
    // The action pose lists just the hand, so body must stay visible. Going back to the state pose
    // then hides the hand again, since that pose does not list it.
    Figure->SetPose("举手", 0, -999);
    EXPECT_TRUE(Visible("body"));
    EXPECT_TRUE(Visible("hand"));
    Figure->SetPose("站", 0, -999);
    EXPECT_FALSE(Visible("hand"));
    // An unknown pose name must throw and not quietly leave the figure in its old pose.
    EXPECT_THROW(Figure->SetPose("跑", 0, -999), Platform::KeyNotFoundError);
}

TEST_F(LayeredTest, AFadeOutNeverHidesALayerThatALaterPoseShowedAgain)
{
    Figure->SetPose("站", 0, -999);
    Figure->SetPose("收脸", 0, 201);
    EXPECT_TRUE(Visible("face"));
    // 0.6 s runs past the entry's 0.5 s, so the fade has ended and the hide that follows it has
    // taken place.
    Stage->Frames(0.6);
    EXPECT_FALSE(Visible("face"));  // hidden once its alpha reached 0
    Figure->SetPose("站", 0, -999);
    Figure->SetPose("收脸", 1, 202);  // the entry's own 0.5 s
    Stage->Frames(0.2);
    // The fade-out is 0.2 s in and would hide the face 0.3 s from now. The new pose shows the face
    // again before that happens.
    Figure->SetPose("笑", 0, 203);
    // Long enough to pass both the moment the old fade would have hidden the face and the 0.5 s of
    // the new pose, so a leftover of either would show.
    Stage->Frames(0.6);
    EXPECT_TRUE(Visible("face"));
    auto* face = dynamic_cast<Platform::SpriteRenderer*>(Rig->RendererDictionary.At("face")->CurrentRenderer);
    // The flag alone is not enough: an interrupted fade could leave the face visible but half
    // transparent, or with the old picture.
    EXPECT_EQ(face->GetColor().A, 1.0f);
    EXPECT_EQ(face->GetSprite(), ResourcesManager::GetSprite("Character/Rig/face/笑"));
}

TEST_F(LayeredTest, TheRigIsDrawnIntoItsPoseTextureAloneNeverByAStageCamera)
{
    Figure->SetPose("站", 0, -999);
    Stage->Frames(1.0 / 60);
    EXPECT_EQ(Rig->GetGameObject().Layer(), LayeredCharacterController::c_RigLayer);
    VNCameraController& camera = *Stage->Scenes().GetScene("main").CurrentCamera;
    // The sprites sit on child objects named body, face and hand, so the check climbs to the root,
    // which is where a rig's own name would be found.
    for (const Platform::Renderer* renderer : camera.CurrentCamera->VisibleRenderers())
        EXPECT_NE(renderer->GetGameObject().GetTransform().Root().GetGameObject().Name(), "Rig");
    auto texture = Rig->GetTexture();
    EXPECT_EQ(texture->Width(), 1000);
    EXPECT_EQ(texture->Height(), 2000);
    // Unchanged layers: the texture is not drawn again.
    Device.ClearCalls();
    // The calls recorded so far were cleared just before, so a draw counted below can come from
    // this request alone. The first request was free to draw.
    Rig->GetTexture();
    EXPECT_EQ(Device.Count(Platform::RecordedCallKind::Draw), 0);
}

class CullingAndOrderTest : public RecordingStageTest {};

TEST_F(CullingAndOrderTest, CamerasLeaveOutWhatLiesWhollyOutsideTheirView)
{
    Stage->Pictures.Add("Image/a", 100, 100, Platform::Color32{255, 255, 255, 255});
    // The three images share one picture and differ in position alone: one at the default place,
    // one 60 units to the side, one behind the camera.
    Stage->Play(Then(Opening(), {Cmd<AddImage>([](auto& c) {
                                     c.VNImageKey = "seen";
                                     c.FilePath = "a";
                                 }),
                                 Cmd<AddImage>([](auto& c) {
                                     c.VNImageKey = "aside";
                                     c.FilePath = "a";
                                     c.PosX = 60;
                                 }),
                                 Cmd<AddImage>([](auto& c) {
                                     c.VNImageKey = "behind";
                                     c.FilePath = "a";
                                     c.PosZ = -20;
                                 })}));
    Stage->Frames(1.0 / 60);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    std::vector<std::string> drawn;
    for (const Platform::Renderer* renderer : scene.CurrentCamera->CurrentCamera->VisibleRenderers())
        drawn.push_back(renderer->GetGameObject().Name());
    EXPECT_EQ(drawn, std::vector<std::string>{"Image"});
    // The object's name is "Image" and does not tell which key it belongs to. Comparing the
    // renderers proves that the one left is "seen".
    EXPECT_EQ(scene.GetImage("seen").CurrentRenderer, scene.CurrentCamera->CurrentCamera->VisibleRenderers().at(0));
}

TEST_F(CullingAndOrderTest, TheMultiplyPassDrawsBackGroundsInTheOrderTheyWereAdded)
{
    // The names are added out of alphabetical order, so a container sorted by key would give a, b,
    // c and fail.
    for (const char* name : {"c", "a", "b"})
        Stage->Pictures.Add(std::string("BackGround/") + name, 16, 9, Platform::Color32{255, 255, 255, 255});
    CommandList more;
    for (const char* name : {"c", "a", "b"})
        more.push_back(Cmd<AddBackGround>([name](auto& c) {
            c.VNBackGroundKey = name;
            c.FilePath = name;
        }));
    Stage->Play(Then(Opening(), more));
    Stage->Frames(1.0 / 60);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    std::vector<std::string> order;
    // "bg" comes first because the opening adds it before the three from this test.
    for (VNBackGroundController* bg : scene.BackGrounds())
        order.push_back(bg->VNBackGroundKey());
    EXPECT_EQ(order, (std::vector<std::string>{"bg", "c", "a", "b"}));
    std::vector<std::string> drawn;
    // The buffer holds a variant of command kinds. Those that are not renderer draws yield null
    // here and are skipped.
    for (const auto& command : scene.CurrentCamera->CharacterMultiplyCommandBuffer->Commands())
        if (const auto* draw = std::get_if<Platform::CommandBuffer::DrawRendererCommand>(&command)) {
            EXPECT_EQ(draw->Pass, 1);
            drawn.push_back(draw->Target->GetGameObject().Name());
        }
    // "bg" shows no picture yet, so its quad is not drawn. A background's quad is its "Picture" child.
    EXPECT_EQ(drawn, (std::vector<std::string>{"Picture", "Picture", "Picture"}));
    // The names above are identical and cannot show the order, so a second walk collects the
    // renderers themselves.
    std::vector<const Platform::Renderer*> renderers;
    for (const auto& command : scene.CurrentCamera->CharacterMultiplyCommandBuffer->Commands())
        if (const auto* draw = std::get_if<Platform::CommandBuffer::DrawRendererCommand>(&command))
            renderers.push_back(draw->Target.Get());
    // Stops the test here if the count is off, since the lines below index into the vector.
    ASSERT_EQ(renderers.size(), 3u);
    // Both sides are brought to the base renderer pointer, so the same object compares equal
    // whatever its derived type.
    EXPECT_EQ(renderers[0], static_cast<Platform::Renderer*>(*scene.GetBackGround("c").CurrentRenderer));
    EXPECT_EQ(renderers[2], static_cast<Platform::Renderer*>(*scene.GetBackGround("b").CurrentRenderer));
}

TEST_F(CullingAndOrderTest, AFieldOfViewOfZeroIsKeptButNeverProjectsDegenerately)
{
    Stage->Play(Then(Opening(), {Cmd<ModifyCamera>([](auto& c) {
                         c.VNCameraKey = "camera";
                         // A perspective matrix divides by the tangent of half the angle, which is
                         // 0 here and would give infinite entries. The camera has to report the 0
                         // it was given and still build a finite projection.
                         c.FieldOfView = 0;
                     })}));
    Stage->Frames(2.0 / 60);
    Platform::Camera& camera = *Stage->Scenes().GetScene("main").CurrentCamera->CurrentCamera;
    EXPECT_EQ(camera.FieldOfView(), 0);
    const glm::mat4 projection = camera.ProjectionMatrix();
    // glm stores the matrix as 16 floats in a row, so one pointer to the first entry reaches the
    // whole of it.
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(std::isfinite((&projection[0][0])[i]));
}

class LifetimeTest : public RecordingStageTest {};

// Starts 2 s changes on a background, an image, a character, the letterbox, the scene camera and
// an output, then removes their owners one after another while the changes run. Frames pass after
// the removals so that a change still holding a removed object would touch it.
TEST_F(LifetimeTest, ThingsRemovedWhileTheyChangeTakeTheirChangesWithThem)
{
    Stage->Pictures.Add("BackGround/a", 32, 18, Platform::Color32{255, 0, 0, 255});
    Stage->Pictures.Add("BackGround/b", 32, 18, Platform::Color32{0, 255, 0, 255});
    Stage->Pictures.Add("Image/a", 8, 8, Platform::Color32{255, 0, 0, 255});
    Stage->Pictures.Add("Image/b", 8, 8, Platform::Color32{0, 0, 255, 255});
    for (const char* pose : {"普通", "微笑"})
        Stage->Pictures.Add(std::string("Character/Corvel/") + pose, 12, 24, Platform::Color32{255, 255, 255, 255});
    // Lasting 2 s, the changes are well under way when the first removals come at 0.3 s. Marking
    // them async is meant to let them overlap rather than run in turn.
    auto async = [](auto& c) {
        c.Duration = 2;
        c.IsAsync = true;
    };
    Stage->Play(Then(Opening(), {
        Cmd<AddCamera>([](auto& c) { c.VNCameraKey = "c2"; }),
        Cmd<ModifyBackGround>([](auto& c) { c.VNBackGroundKey = "bg", c.FilePath = "a"; }),
        Cmd<ModifyBackGround>([&](auto& c) { c.VNBackGroundKey = "bg", c.FilePath = "b", c.BlurSize = 2, c.PosX = 1, async(c); }),
        Cmd<AddImage>([](auto& c) { c.VNImageKey = "i", c.FilePath = "a"; }),
        Cmd<ModifyImage>([&](auto& c) { c.VNImageKey = "i", c.FilePath = "b", c.ColorA = 0.0f, async(c); }),
        Cmd<AddCharacter>([](auto& c) { c.CharacterID = "Corvel", c.VNCharacterKey = "v", c.Duration = 0; }),
        Cmd<ModifyCharacter>([&](auto& c) { c.VNCharacterKey = "v", c.Pose = "微笑", c.Darkness = 1, async(c); }),
        Cmd<BlackEdge>([&](auto& c) { c.VNCameraKey = "camera", c.PosY = 300, async(c); }),
        Cmd<SetSceneCamera>([&](auto& c) { c.VNCameraKey = "c2", async(c); }),
        Cmd<ModifyOutput>([&](auto& c) { c.OutputKey = "main", c.Alpha = 0.0f, async(c); }),
    }));
    Stage->Frames(0.3);
    VNSceneController& scene = Stage->Scenes().GetScene("main");
    scene.RemoveBackGround("bg");
    scene.RemoveImage("i");
    scene.RemoveCharacter("v");
    Stage->Frames(0.3);
    // 0.6 s have passed, so the scene goes with its camera switch and letterbox move less than a
    // third done.
    Stage->Scenes().RemoveScene("main");  // during the camera switch and the letterbox move
    Stage->Frames(0.3);
    Stage->Outputs().RemoveOutput("main");  // during its fade
    // Brings the total to 2.9 s, beyond the 2 s changes, so one that had outlived its object would
    // have had time to reach its end.
    Stage->Frames(2);
    EXPECT_TRUE(Stage->State().IsFinished);
    // Counts tweens still registered anywhere, so a change left running without its object is
    // caught even if it did no visible harm.
    EXPECT_EQ(Platform::Tweens::ActiveCount(), 0);
}

TEST_F(LifetimeTest, ACommandListClearedBeforeItsAddsRanLeavesNoObjectBehind)
{
    // Taken before the list is played, so the objects the opening makes have to be gone at the end
    // as well.
    const size_t before = Core.GetWorld().ObjectCount();
    Stage->Play(Then(Opening(), {Cmd<AddBackGround>([](auto& c) { c.VNBackGroundKey = "x"; }),
                                 Cmd<AddImage>([](auto& c) { c.VNImageKey = "x"; }),
                                 Cmd<AddCamera>([](auto& c) { c.VNCameraKey = "x"; }),
                                 Cmd<AddCharacter>([](auto& c) { c.VNCharacterKey = "x"; })}));
    // No frame has been stepped, yet objects already exist: preparing the list creates them ahead
    // of the commands that add them. Without this check the test could pass because nothing was
    // ever made.
    EXPECT_GT(Core.GetWorld().ObjectCount(), before);
    Stage->Engine->ClearState();
    Stage->Engine->Dispose();
    // Destroying is deferred, so the pending removals have to be carried out before the count
    // means anything.
    Core.GetWorld().ProcessDestroys();
    EXPECT_EQ(Core.GetWorld().ObjectCount(), before);
}

}  // namespace
}  // namespace StageTest
