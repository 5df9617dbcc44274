// What the UI hands the render device: one mesh per frame in screen pixels, batches in drawing
// order (canvases by sort order, then hierarchy), colours faded by canvas groups and tints, and
// triangles cut to their masks. Recorded, not rasterised.

#include "platform/UI/UiTestSupport.h"

#include <algorithm>

#include "platform/Render/Material.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectMask.h"
#include "platform/UI/Text.h"

using namespace Platform;
using UiTest::MakeImage;
using UiTest::MakeRect;

namespace {

class UiRenderTest : public UiTest::UiFixture {
protected:
    std::vector<const RecordedCall*> UiDraws() const
    {
        std::vector<const RecordedCall*> draws;
        for (const RecordedCall* call : Device.Draws())
            if (call->Label == "UI")
                draws.push_back(call);
        return draws;
    }
    /// The vertices of the frame's UI mesh.
    const std::vector<Vertex>& UiVertices() const { return Device.MeshVertices(UiDraws().front()->Mesh); }

    static std::shared_ptr<Sprite> SpriteOf(int width, int height)
    {
        auto texture = std::make_shared<Texture2D>(width, height);
        texture->Apply();
        return Sprite::Create(texture);
    }
};

TEST_F(UiRenderTest, BatchesFollowCanvasOrderThenHierarchyAndBreakOnTextureChanges)
{
    Canvas* front = UiTest::MakeCanvas("Front", 1);
    Canvas* back = UiTest::MakeCanvas("Back", 0);
    const auto a = SpriteOf(4, 4), b = SpriteOf(4, 4);
    MakeImage("F1", &front->GetTransform(), {0, 0}, {10, 10})->SetSprite(a);
    MakeImage("B1", &back->GetTransform(), {0, 0}, {10, 10})->SetSprite(b);
    MakeImage("B2", &back->GetTransform(), {0, 0}, {10, 10})->SetSprite(b);  // joins B1's batch
    MakeImage("B3", &back->GetTransform(), {0, 0}, {10, 10})->SetSprite(a);
    MakeImage("Plain", &back->GetTransform(), {0, 0}, {10, 10});  // no texture: white
    Frame();

    const auto draws = UiDraws();
    ASSERT_EQ(draws.size(), 4u);
    const GpuHandle texA = a->GetTexture()->NativeHandle(), texB = b->GetTexture()->NativeHandle();
    EXPECT_EQ(draws[0]->Textures.at("_MainTex"), texB);
    EXPECT_EQ(draws[0]->IndexCount, 12);  // B1 and B2
    EXPECT_EQ(draws[1]->Textures.at("_MainTex"), texA);
    EXPECT_EQ(draws[2]->IndexCount, 6);  // the plain image
    EXPECT_EQ(draws[3]->Textures.at("_MainTex"), texA);  // the front canvas, drawn last
    for (const RecordedCall* draw : draws) {
        EXPECT_EQ(draw->Shader, "UI");
        EXPECT_EQ(draw->Target, 0u);  // the screen
    }
}

TEST_F(UiRenderTest, VerticesAreScreenPixelsFadedByGroupsAndTints)
{
    Canvas* canvas = UiTest::MakeCanvas();
    RectTransform* panel = MakeRect("Panel", &canvas->GetTransform(), {0, 0}, {400, 400});
    auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* image = MakeImage("Image", panel, {100, 50}, {20, 10});
    image->SetColor({1, 0, 0, 0.8f});
    image->CrossFadeColor({0.5f, 1, 1, 1}, 0);
    Frame();

    const auto& vertices = UiVertices();
    ASSERT_EQ(vertices.size(), 4u);
    glm::vec2 low(1e9f), high(-1e9f);
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, glm::vec2(vertex.Position));
        high = glm::max(high, glm::vec2(vertex.Position));
        EXPECT_FLOAT_EQ(vertex.Color.r, 0.5f);
        EXPECT_FLOAT_EQ(vertex.Color.a, 0.4f);
    }
    EXPECT_EQ(low, glm::vec2(1200 + 90, 675 + 45));
    EXPECT_EQ(high, glm::vec2(1200 + 110, 675 + 55));

    // Fully faded subtrees and disabled canvases draw nothing.
    group->SetAlpha(0);
    Device.ClearCalls();
    Frame();
    EXPECT_TRUE(UiDraws().empty());
    group->SetAlpha(1);
    canvas->SetEnabled(false);
    Device.ClearCalls();
    Frame();
    EXPECT_TRUE(UiDraws().empty());
}

TEST_F(UiRenderTest, MasksCutTrianglesAndTheirTextureCoordinates)
{
    Canvas* canvas = UiTest::MakeCanvas();
    RectTransform* viewport = MakeRect("Viewport", &canvas->GetTransform(), {0, 0}, {100, 100});
    viewport->GetGameObject().AddComponent<RectMask>();
    auto* picture = MakeRect("Picture", viewport, {50, 0}, {100, 100})->GetGameObject().AddComponent<RawImage>();
    MakeImage("Gone", viewport, {300, 0}, {50, 50});  // wholly outside: nothing drawn
    Frame();

    const auto& vertices = UiVertices();
    float maxX = -1e9f, maxU = 0;
    for (const Vertex& vertex : vertices)
        if (vertex.Position.x > maxX) {
            maxX = vertex.Position.x;
            maxU = vertex.TexCoord.x;
        }
    EXPECT_FLOAT_EQ(maxX, 1200 + 50);  // the mask's right edge
    EXPECT_FLOAT_EQ(maxU, 0.5f);       // half of the picture shows
    const auto draws = UiDraws();
    int indices = 0;
    for (const RecordedCall* draw : draws)
        indices += draw->IndexCount;
    EXPECT_EQ(indices, 9);  // one triangle kept its shape, the other became two; the outside image added none
    (void)picture;
}

TEST_F(UiRenderTest, ARawImageDrawsWithItsOwnMaterialAndUvRect)
{
    Canvas* canvas = UiTest::MakeCanvas();
    auto* raw = MakeRect("Raw", &canvas->GetTransform(), {0, 0}, {100, 100})->GetGameObject().AddComponent<RawImage>();
    auto material = std::make_shared<Material>(*Graphic::DefaultMaterial());
    material->Name = "Avatar";
    material->SetFloat("_CrossFadeProgress", 0.25f);
    raw->SetMaterial(material);
    raw->SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
    auto texture = std::make_shared<Texture2D>(8, 8);
    texture->Apply();
    raw->SetTexture(texture);
    raw->SetNativeSize();
    Frame();

    const auto draws = UiDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0]->Floats.at("_CrossFadeProgress"), 0.25f);
    float minU = 1, maxV = 0;
    for (const Vertex& vertex : UiVertices()) {
        minU = std::min(minU, vertex.TexCoord.x);
        maxV = std::max(maxV, vertex.TexCoord.y);
    }
    EXPECT_FLOAT_EQ(minU, 0.25f);
    EXPECT_FLOAT_EQ(maxV, 1.0f);
    EXPECT_EQ(raw->GetRectTransform()->Size(), glm::vec2(4, 4));
}

TEST_F(UiRenderTest, TextDrawsWithItsFontsMaterialAndShowsARevealStepInTheSameFrame)
{
    Canvas* canvas = UiTest::MakeCanvas();
    auto* text = UiTest::MakeRect("Line", &canvas->GetTransform(), {0, 0}, {800, 100})->GetGameObject().AddComponent<Text>();
    text->SetText("你好，世界");
    text->SetColor({1, 1, 1, 1});
    // A typing step as the dialog box takes it: three characters, the third half faded.
    text->SetMaxVisibleCharacters(3);
    text->ForceMeshUpdate();
    text->SetCharacterAlpha(2, 128);
    text->UpdateVertexColors();
    Frame();

    const auto draws = UiDraws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->Shader, "Text");
    EXPECT_NE(draws[0]->Textures.at("_MainTex"), 0u);  // the glyph atlas
    std::vector<float> alphas;
    for (const Vertex& vertex : UiVertices())
        alphas.push_back(vertex.Color.a);
    ASSERT_EQ(alphas.size(), 20u);  // five characters, four corners each
    EXPECT_FLOAT_EQ(alphas[0], 1);
    EXPECT_NEAR(alphas[8], 128 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(alphas[12], 0);  // beyond the limit
}

}  // namespace
