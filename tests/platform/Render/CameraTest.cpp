// Which renderers cameras draw, in which order, into which target.

#include "platform/Render/RenderTestSupport.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"
#include "platform/Render/SortingLayer.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"

using namespace Platform;

namespace {

// Records device calls instead of judging pixels; the tests read back which draws and clears were
// made.
class CameraTest : public RenderTest::RecordingTest {
protected:
    // All sprites share this one white picture, so they differ only by object, layer and position.
    CameraTest() { Picture = Sprite::Create(RenderTest::SolidTexture(4, 4, {255, 255, 255, 255})); }

    // The object's name is what later shows up as the label of its draw call. `layer` is the
    // object layer that culling masks select, not the sorting layer.
    SpriteRenderer* AddSprite(const std::string& name, int layer = 0, glm::vec3 position = {0, 0, 0})
    {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Picture);
        return renderer;
    }

    Camera* AddCamera(const std::string& name, std::shared_ptr<RenderTexture> target)
    {
        GameObject* object = GameObject::Create(name);
        // The camera looks along +Z, so from z -10 it has the sprites around z 0 in front of it.
        object->GetTransform().SetLocalPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->SetTargetTexture(std::move(target));
        return camera;
    }

    // Returns the labels in the order in which the draws were issued, which is what the sorting
    // tests compare.
    std::vector<std::string> DrawnLabels() const
    {
        std::vector<std::string> labels;
        for (const RecordedCall* draw : Device.Draws())
            labels.push_back(draw->Label);
        return labels;
    }

    std::shared_ptr<Sprite> Picture;
};

TEST_F(CameraTest, DrawsBySortingLayerThenOrderInLayerThenFarthestFirst)
{
    struct Case {
        const char* Name;
        const char* Layer;
        int Order;
        float Z;
    };
    // The rows are listed out of order on purpose of the sort: "top" comes last despite order -5,
    // because the layer decides first. "default-ordered" is the farthest in its layer, but its
    // order 1 puts it after both order 0 sprites. Of those two, z 5 lies 15 units from the camera
    // and z -1 only 9, so "default-far" is drawn first.
    const Case cases[] = {
        {"top", "Top", -5, 0},       {"default-near", "Default", 0, -1}, {"default-far", "Default", 0, 5},
        {"back-high", "BackGround", 3, 0}, {"back-low", "BackGround", -2, -3}, {"default-ordered", "Default", 1, 9},
    };
    for (const Case& c : cases) {
        SpriteRenderer* renderer = AddSprite(c.Name, 0, {0, 0, c.Z});
        renderer->SetSortingLayerName(c.Layer);
        renderer->SetSortingOrder(c.Order);
    }
    AddCamera("camera", std::make_shared<RenderTexture>(16, 16));

    Camera::RenderAll();

    EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"back-low", "back-high", "default-far", "default-near",
                                                       "default-ordered", "top"}));
}

// The left picture spans x -20 to 20 and the right one 10 to 50. Both have the same depth along
// the view, so the sideways distance from the camera to each centre has to decide.
TEST_F(CameraTest, OfQuadsSideBySideInOnePlaneTheOneInFrontOfTheCameraIsDrawnLast)
{
    // Two pictures 40 units wide in the plane z 0, their edges overlapping between x 10 and 20:
    // whichever the camera stands more in front of covers the other, whatever their order of creation.
    for (const auto& [name, position] : {std::pair{"left", glm::vec3(0, 0, 0)}, std::pair{"right", glm::vec3(30, 0, 0)}})
        AddSprite(name, 0, position)->GetTransform().SetLocalScale({1000, 1000, 1});
    Camera* camera = AddCamera("camera", std::make_shared<RenderTexture>(16, 16));
    // At x 12 the centres are 12 and 18 units to the side, so "left" is nearer and drawn last. At
    // x 18 the distances are 18 and 12, and the order turns round.
    for (const auto& [cameraX, expected] : {std::pair{12.0f, std::vector<std::string>{"right", "left"}},
                                            std::pair{18.0f, std::vector<std::string>{"left", "right"}}}) {
        SCOPED_TRACE(cameraX);
        // Without this the labels of the first round would still be in the list during the second.
        Device.ClearCalls();
        camera->GetTransform().SetLocalPosition({cameraX, 0, -10});
        Camera::RenderAll();
        EXPECT_EQ(DrawnLabels(), expected);
    }
}

TEST_F(CameraTest, SortingLayerTableHasTheFixedIdentifiersInOrder)
{
    EXPECT_EQ(SortingLayer::NameToID("BackGround"), 1820958427);
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    // The identifier says nothing about the order: BackGround has a far larger one than Default
    // but sorts before it. Compare layer values, not identifiers.
    EXPECT_LT(SortingLayer::GetLayerValueFromID(1820958427), SortingLayer::GetLayerValueFromID(0));
    EXPECT_LT(SortingLayer::GetLayerValueFromID(0), SortingLayer::GetLayerValueFromID(SortingLayer::NameToID("Top")));
    EXPECT_EQ(SortingLayer::IDToName(1820958427), "BackGround");
    // Unknown names and identifiers sort as Default.
    EXPECT_EQ(SortingLayer::NameToID("NoSuchLayer"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(12345), SortingLayer::GetLayerValueFromID(0));
}

TEST_F(CameraTest, CullingMaskSelectsObjectLayersAndSkipsWhatIsOff)
{
    AddSprite("layer10", 10);
    AddSprite("layer12", 12);
    AddSprite("layer12-disabled", 12)->SetEnabled(false);
    AddSprite("layer12-inactive", 12)->GetGameObject().SetActive(false);
    AddSprite("layer12-no-sprite", 12)->SetSprite(nullptr);
    Camera* camera = AddCamera("camera", std::make_shared<RenderTexture>(16, 16));
    // The mask has one bit per object layer; bit 12 alone shuts out layer 10. The other three
    // sprites on layer 12 pass the mask and are dropped for being disabled, inactive or without a
    // sprite.
    camera->SetCullingMask(1u << 12);

    Camera::RenderAll();

    EXPECT_EQ(DrawnLabels(), std::vector<std::string>{"layer12"});
}

TEST_F(CameraTest, CamerasRenderInDepthOrderIntoTheirOwnTargets)
{
    AddSprite("sprite");
    auto first = std::make_shared<RenderTexture>(16, 16);
    auto second = std::make_shared<RenderTexture>(32, 16);
    // Created first but given the greater depth, so creation order and render order differ.
    Camera* late = AddCamera("late", second);
    late->SetDepth(1);
    Camera* early = AddCamera("early", first);
    early->SetDepth(-1);
    early->SetBackgroundColor({1, 0, 0, 0.5f});
    // A disabled camera must not even clear its target, which the count of two clears below
    // confirms.
    AddCamera("off", std::make_shared<RenderTexture>(8, 8))->SetEnabled(false);

    Camera::RenderAll();

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->Target, first->NativeHandle());
    EXPECT_EQ(draws[1]->Target, second->NativeHandle());
    // The recorded size is that of the second target, so each camera sets its own viewport.
    EXPECT_EQ(draws[1]->Size, glm::ivec2(32, 16));
    // The clear colour is premultiplied like everything in a render target.
    std::vector<glm::vec4> clears;
    for (const auto& call : Device.Calls)
        if (call.Kind == RecordedCallKind::Clear)
            clears.push_back(call.Color);
    ASSERT_EQ(clears.size(), 2u);
    // Red 1 times alpha 0.5 gives 0.5; the alpha itself is unchanged.
    EXPECT_EQ(clears[0], glm::vec4(0.5f, 0, 0, 0.5f));
}

TEST_F(CameraTest, AspectFollowsTheTargetUntilSetAndResetsWhenTheTargetChanges)
{
    Camera* camera = AddCamera("camera", std::make_shared<RenderTexture>(2400, 1350));
    EXPECT_FLOAT_EQ(camera->Aspect(), 2400.0f / 1350.0f);
    camera->SetAspect(1.0f);
    // Resizes the target in place. The aspect that was set by hand wins over the new width until
    // ResetAspect.
    camera->TargetTexture()->SetWidth(800);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
    camera->ResetAspect();
    // Follows the target again, with its current width of 800 and not the 2400 it began with.
    EXPECT_FLOAT_EQ(camera->Aspect(), 800.0f / 1350.0f);
    camera->SetAspect(2.0f);
    camera->SetTargetTexture(std::make_shared<RenderTexture>(100, 50));
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    // Without a target the camera measures itself by the screen, and the 2.0 set above no longer
    // counts.
    camera->SetTargetTexture(nullptr);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);  // the screen's
}

TEST_F(CameraTest, CameraMatricesReachTheShadersAndViewSpaceLooksAlongPlusZ)
{
    SpriteRenderer* sprite = AddSprite("sprite", 0, {1, 2, 3});
    Camera* camera = AddCamera("camera", std::make_shared<RenderTexture>(16, 16));
    camera->SetFieldOfView(30);

    Camera::RenderAll();

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->Matrices.at("_MatrixP"), camera->ProjectionMatrix());
    EXPECT_EQ(draws[0]->Matrices.at("_MatrixV"), camera->WorldToCameraMatrix());
    EXPECT_EQ(draws[0]->Matrices.at("_ObjectToWorld"), sprite->GetTransform().LocalToWorldMatrix());
    // Holds the target's width and height, then one divided by each.
    EXPECT_EQ(draws[0]->Vectors.at("_ScreenParams"), glm::vec4(16, 16, 1.0f / 16, 1.0f / 16));
    // The camera stands at z -10 and the point at z 3, so it lies 13 units ahead. The positive
    // sign shows that view space looks along +Z, unlike the usual OpenGL view space.
    const glm::vec4 inView = camera->WorldToCameraMatrix() * glm::vec4(1, 2, 3, 1);
    EXPECT_FLOAT_EQ(inView.z, 13.0f);
    // A point on the near plane maps to clip depth -1, one on the far plane to +1.
    const glm::vec4 nearPoint = camera->ProjectionMatrix() * glm::vec4(0, 0, camera->NearClipPlane(), 1);
    const glm::vec4 farPoint = camera->ProjectionMatrix() * glm::vec4(0, 0, camera->FarClipPlane(), 1);
    // Clip depth is only meaningful after the division by w.
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f);
}

TEST_F(CameraTest, CamerasSkipManualPassesThatCommandListsDrawByNumber)
{
    // Passes are numbered in the order they appear: Visible is 0 and Hidden, marked #manual, is 1.
    auto shader = Shader::FromSource("Test/TwoPasses", R"(
#common
uniform sampler2D _MainTex;
#ifdef VERTEX
void main() { gl_Position = ObjectToClipPos(a_Position); }
#endif
#pass Visible
#vertex
#fragment
void main() { o_Color = vec4(1.0); }
#pass Hidden
#manual
#vertex
#fragment
void main() { o_Color = vec4(0.5); }
)");
    SpriteRenderer* sprite = AddSprite("sprite");
    sprite->SetSharedMaterial(std::make_shared<Material>(shader));
    AddCamera("camera", std::make_shared<RenderTexture>(16, 16));

    // Draws pass 0 alone, so the second recorded draw can only come from the command buffer.
    Camera::RenderAll();
    CommandBuffer commands("manual");
    commands.SetRenderTarget(std::make_shared<RenderTexture>(8, 8));
    // The last argument picks pass 1 by number, which is the way to reach a manual pass.
    commands.DrawRenderer(sprite, sprite->SharedMaterial(), 0, 1);
    Graphics::ExecuteCommandBuffer(commands);

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->Pass, 0);
    EXPECT_EQ(draws[1]->Pass, 1);
    // The draw is grouped under the name given to the command buffer.
    EXPECT_EQ(draws[1]->Group, "manual");
}

}  // namespace
