// The textured quad: its mesh, its material and block, and its pixels at 100 pixels per unit.

#include "platform/Render/RenderTestSupport.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/Render/SortingLayerID.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/MeshFilter.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/Shader.h"

using namespace Platform;
using Oskelt::TextureRenderer;

namespace {

// Tests the textured quad at two levels: its mesh, material and property block on the recording
// device, and its real pixels on the GL one. Each test starts from this helper, which adds the
// mesh filter and renderer before the quad and initializes it by hand. Texture, Size and Color are
// plain inputs that take effect when UpdateMesh or UpdateMaterialProperties is called. Drawing
// needs both calls first, one for the geometry and one for the material and its texture.
TextureRenderer* MakeQuad(const std::string& name = "quad")
{
    GameObject* object = GameObject::Create(name);
    object->AddComponent<MeshFilter>();
    object->AddComponent<MeshRenderer>();
    auto* quad = object->AddComponent<TextureRenderer>();
    quad->InitializeComponents();
    return quad;
}

using TextureRendererTest = RenderTest::RecordingTest;

TEST_F(TextureRendererTest, BuildsACentredQuadOfItsSizeAtOneHundredPixelsPerUnit)
{
    TextureRenderer* quad = MakeQuad();
    quad->Texture = RenderTest::SolidTexture(2, 2, {255, 255, 255, 255});
    // At 100 pixels per unit this is 2 × 1 units, so the corners lie at ±1 and ±0.5 around the
    // origin.
    quad->Size = {200, 100};
    quad->Color = {1, 0.5f, 0.25f, 0.75f};

    quad->UpdateMesh();

    const auto& mesh = quad->QuadMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name, "TextureQuad");
    EXPECT_EQ(quad->GetGameObject().GetComponent<MeshFilter>()->SharedMesh(), mesh);
    EXPECT_EQ(mesh->Vertices(), (std::vector<glm::vec3>{{-1, -0.5f, 0}, {1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}}));
    EXPECT_EQ(mesh->UVs(), (std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // The tint is carried by the vertices, one copy per corner, not by the material.
    EXPECT_EQ(mesh->Colors(), std::vector<Color>(4, quad->Color));
    // Both triangles run clockwise with x to the right and y up, and share the edge between
    // corners 1 and 2.
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(mesh->GetBounds().Size(), glm::vec3(2, 1, 0));
    EXPECT_EQ(mesh->Normals().size(), 4u);

    // Rebuilt with the new size every call; without a texture the last mesh stays.
    quad->Size = {50, 50};
    quad->UpdateMesh();
    // 50 pixels are 0.5 units, so the top right corner is at 0.25.
    EXPECT_EQ(mesh->Vertices()[3], glm::vec3(0.25f, 0.25f, 0));
    quad->Texture = nullptr;
    quad->Size = {400, 400};
    quad->UpdateMesh();
    EXPECT_EQ(quad->QuadMesh(), mesh);
    // A rebuild at 400 pixels would have put this corner at 2.
    EXPECT_EQ(mesh->Vertices()[3], glm::vec3(0.25f, 0.25f, 0));
}

TEST_F(TextureRendererTest, WithoutATextureNoMeshIsMade)
{
    TextureRenderer* quad = MakeQuad();
    quad->Size = {100, 100};
    quad->UpdateMesh();
    EXPECT_EQ(quad->QuadMesh(), nullptr);
}

TEST_F(TextureRendererTest, PropertyUpdateWritesMainTexAndGivesADefaultSpriteMaterial)
{
    TextureRenderer* quad = MakeQuad();
    auto* renderer = quad->GetGameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(static_cast<Renderer*>(*quad), renderer);
    ASSERT_NE(quad->PropertyBlock, nullptr);
    EXPECT_EQ(quad->Material(), nullptr);
    quad->Texture = RenderTest::SolidTexture(2, 2, {255, 0, 0, 255});
    // Set by the caller ahead of the update, which must add the main texture to the block without
    // dropping this value.
    quad->PropertyBlock->SetFloat(Oskelt::ShaderKeywords::CrossFadeProgressShaderID, 0.25f);

    quad->UpdateMaterialProperties();

    ASSERT_NE(quad->Material(), nullptr);
    EXPECT_EQ(quad->Material()->GetShader()->Name(), "Sprites/Default");
    MaterialPropertyBlock applied;
    // Read back from the renderer into a separate block, which proves the values were applied and
    // not merely stored in the quad.
    renderer->GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetTexture(Oskelt::ShaderKeywords::MainTextureShaderID), quad->Texture);
    EXPECT_EQ(applied.GetFloat(Oskelt::ShaderKeywords::CrossFadeProgressShaderID), 0.25f);

    // A material set by the owner stays.
    auto own = std::make_shared<Material>(Shader::Find("Oskelt/Picture"));
    quad->SetMaterial(own);
    quad->UpdateMaterialProperties();
    EXPECT_EQ(quad->Material(), own);
}

TEST_F(TextureRendererTest, StageIdentifiersMatchTheirNames)
{
    // The constants must equal the ids the platform gives these shader property names, or values
    // set through them would miss the shader's properties.
    EXPECT_EQ(Oskelt::ShaderKeywords::MainTextureShaderID, PropertyToID("_MainTex"));
    EXPECT_EQ(Oskelt::ShaderKeywords::CrossFadeTextureShaderID, PropertyToID("_CrossFadeTex"));
    EXPECT_EQ(Oskelt::ShaderKeywords::CrossFadeProgressShaderID, PropertyToID("_CrossFadeProgress"));
    EXPECT_EQ(Oskelt::ShaderKeywords::ScreenProjTextureShaderID, PropertyToID("_ScreenProjTex"));
    EXPECT_EQ(Oskelt::ShaderKeywords::RuleMapShaderID, PropertyToID("_RuleMap"));
    EXPECT_EQ(Oskelt::ShaderKeywords::ProjBlendFactorID, PropertyToID("_ProjBlendFactor"));
    EXPECT_EQ(Oskelt::SortingLayerID::BackGround, 1820958427);
    EXPECT_EQ(Oskelt::SortingLayerID::Default, 0);
    EXPECT_EQ(Oskelt::SortingLayerID::Top, SortingLayer::NameToID("Top"));
}

using TextureRendererGlTest = RenderTest::GlTest;

TEST_F(TextureRendererGlTest, DrawsItsTextureTintedOverItsPixelSize)
{
    // A 32 by 16 pixel quad in a 64 by 36 target seen as the layered rig is: orthographic,
    // 100 pixels per unit, centred on the origin.
    TextureRenderer* quad = MakeQuad();
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel32(0, 0, {255, 0, 0, 255});
    texture->SetPixel32(1, 0, {0, 0, 255, 255});
    // Point sampling keeps the red and blue halves sharp at the middle; linear filtering would
    // blend them there.
    texture->SetFilterMode(FilterMode::Point);
    texture->Apply();
    quad->Texture = texture;
    quad->Size = {32, 16};
    quad->Color = {1, 1, 1, 0.5f};
    quad->UpdateMesh();
    quad->UpdateMaterialProperties();
    auto target = std::make_shared<RenderTexture>(64, 36);
    // Half the target's height in units: 36 × 0.5 / 100 = 0.18. The half width below is 0.18 × 64
    // / 36 = 0.32, so one unit covers 100 target pixels.
    const float t = 36 * 0.5f / 100;
    CommandBuffer draw("quad");
    draw.SetRenderTarget(target);
    draw.ClearRenderTarget(true, true, {0, 0, 0, 0});
    draw.SetViewProjectionMatrices(glm::mat4(1), glm::ortho(-t * 64 / 36, t * 64 / 36, -t, t, -10.0f, 10.0f));
    draw.DrawRenderer(*quad, quad->Material());
    // The commands above are only recorded; they run here, in order, so the target is bound and
    // cleared before the quad is drawn.
    Graphics::ExecuteCommandBuffer(draw);

    const auto pixels = RenderTest::ReadBack(*target);
    int wrong = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) {
            Color32 expected{0, 0, 0, 0};
            // Centring gives (64 - 32) / 2 = 16 to 48 across and (36 - 16) / 2 = 10 to 26 up, with
            // the colours changing at 32. Half opacity over a transparent target leaves the colour
            // at 255 and the alpha at about 128.
            if (x >= 16 && x < 48 && y >= 10 && y < 26)
                expected = x < 32 ? Color32{255, 0, 0, 128} : Color32{0, 0, 255, 128};
            // Mismatches are counted, so a broken draw reports one number and not up to 2304
            // separate failures.
            wrong += !RenderTest::Near(pixels[y * 64 + x], expected, 1);
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
