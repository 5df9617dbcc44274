// The cross-fade blit and the stage materials' fades, tints and multiply pass.

#include "platform/Render/RenderTestSupport.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "game/VNCore/Render/CrossFadeCore.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/Render/StageMaterials.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Shader.h"

using namespace Platform;
using Oskelt::CrossFadeCore;
using Oskelt::ShaderKeywords;
using Oskelt::StageMaterials;
using RenderTest::Near;
using RenderTest::Show;

namespace {

using CrossFadeCoreTest = RenderTest::RecordingTest;

// Runs against the recording device, so it checks what each draw is handed rather than the pixels
// it makes. The two blits go out back to back, which lets the second draw show whether the first
// one's next texture is still attached.
TEST_F(CrossFadeCoreTest, BlitsNowIntoTheTargetWithNextAndProgressReplacingTheTarget)
{
    auto now = RenderTest::SolidTexture(4, 4, {255, 0, 0, 255});
    auto next = RenderTest::SolidTexture(4, 4, {0, 0, 255, 255});
    auto target = std::make_shared<RenderTexture>(4, 4);

    CrossFadeCore::CrossFade(target, now, next, 0.3f);
    // A null next texture is accepted, while a null target throws (last line of the test). With
    // nothing to fade to, the draw must carry no _CrossFadeTex entry, not the one left by the call
    // before.
    CrossFadeCore::CrossFade(target, now, nullptr, 0);

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]->Shader, "Oskelt/CrossFade");
    EXPECT_EQ(draws[0]->Target, target->NativeHandle());
    EXPECT_EQ(draws[0]->Textures.at("_MainTex"), now->NativeHandle());
    EXPECT_EQ(draws[0]->Textures.at("_CrossFadeTex"), next->NativeHandle());
    EXPECT_EQ(draws[0]->Floats.at("_CrossFadeProgress"), 0.3f);
    EXPECT_EQ(draws[0]->Floats.at("_DstBlend"), 0.0f);
    // One and Zero with Add give source * 1 + target * 0, so what the target held is lost even
    // where the source is transparent. Ordinary alpha blending would let old contents show through
    // there.
    EXPECT_EQ(draws[0]->Blend, (BlendState{true, BlendFactor::One, BlendFactor::Zero, BlendOp::Add}));
    EXPECT_FALSE(draws[1]->Textures.contains("_CrossFadeTex"));
    EXPECT_THROW(CrossFadeCore::CrossFade(nullptr, now, next, 0), std::invalid_argument);
}

TEST_F(CrossFadeCoreTest, TheSharedMaterialKeepsNoTextureAliveAfterTheBlit)
{
    // An output's 2400 x 1350 cross-fade texture must go with its owner, not live on in the one
    // material every cross-fade shares.
    auto target = std::make_shared<RenderTexture>(4, 4);
    auto next = std::make_shared<RenderTexture>(4, 4);
    // A weak pointer watches the texture without owning it, so it expires as soon as the last
    // shared owner lets go.
    const std::weak_ptr<RenderTexture> watched = next;
    CrossFadeCore::CrossFade(target, RenderTest::SolidTexture(4, 4, {255, 0, 0, 255}), next, 0.5f);
    // The draw must really have used the texture. Otherwise the expiry below would also pass for a
    // blit that never bound it.
    ASSERT_EQ(Device.Draws().size(), 1u);
    EXPECT_EQ(Device.Draws()[0]->Textures.at("_CrossFadeTex"), next->NativeHandle());
    // Drops the test's own reference while the target is still held, so a reference kept by the
    // blit's material would be enough to keep the texture alive.
    next.reset();
    EXPECT_TRUE(watched.expired());
}

// Renders through real GL, so the tests below compare pixels read back instead of recorded calls.
// They put textures and floats in a property block, draw one quad with a stage material and check
// single pixels of the result.
class StageShaderGlTest : public RenderTest::GlTest {
protected:
    // A texture of `width` × 1 whose pixel x is `left` for x < width / 2 and `right` after.
    static std::shared_ptr<Texture2D> Halves(int width, Color32 left, Color32 right)
    {
        auto texture = std::make_shared<Texture2D>(width, 1);
        // Integer division sets the border: width 4 gives pixels 0 and 1 the left colour and 2 and
        // 3 the right. An odd width gives the extra pixel to the right, so width 3 splits into one
        // and two.
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, 0, x < width / 2 ? left : right);
        // Point filtering keeps the border hard. Linear filtering could mix the two colours near
        // the middle and give in-between rule values.
        texture->SetFilterMode(FilterMode::Point);
        texture->Apply();
        return texture;
    }

    // Draws a quad over the whole 4 × 1 target with a material pass and a block.
    std::vector<Color32> DrawQuad(const Material& material, int pass, const MaterialPropertyBlock& block,
                                  Color tint = {1, 1, 1, 1}, Color background = {0, 0, 0, 0})
    {
        auto mesh = std::make_shared<Mesh>();
        // The corners sit at -1 and 1, the edges of clip space. The model matrix below is the
        // identity and no view or projection is set here, so the quad fills the target without a
        // camera.
        mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The tint travels as vertex colour. With the same value at the four corners,
        // interpolation leaves it constant across the quad.
        mesh->SetColors({tint, tint, tint, tint});
        // Both triangles share the diagonal from 1 to 2 and wind the same way, so face culling
        // would treat them alike.
        mesh->SetTriangles({0, 2, 1, 2, 3, 1});
        auto target = std::make_shared<RenderTexture>(4, 1);
        CommandBuffer draw("quad");
        draw.SetRenderTarget(target);
        // The background matters to passes that blend with the target: the multiply test clears to
        // white, the others keep transparent black.
        draw.ClearRenderTarget(true, true, background);
        // The caller hands over a const reference, so the draw gets a copy of the material in the
        // shared pointer it needs, and the shared stage material stays as it was.
        draw.DrawMesh(mesh, glm::mat4(1), std::make_shared<Material>(material), 0, pass, &block);
        // Up to here the commands are merely recorded. They have to run before the read-back, or
        // the target would not yet hold the quad.
        Graphics::ExecuteCommandBuffer(draw);
        return RenderTest::ReadBack(*target);
    }
};

TEST_F(StageShaderGlTest, CrossFadeMixesByProgress)
{
    auto now = RenderTest::SolidTexture(4, 4, {255, 0, 0, 255});
    auto next = RenderTest::SolidTexture(4, 4, {0, 0, 255, 255});
    struct Case {
        float Progress;
        Color32 Expected;
        int Tolerance;
    };
    // The two ends must match exactly, since a finished fade may not leave a trace of the other
    // picture. Halfway, 255 * 0.5 is 127.5, which can round either way, hence the tolerance of 2.
    const Case cases[] = {{0, {255, 0, 0, 255}, 0}, {0.5f, {128, 0, 128, 255}, 2}, {1, {0, 0, 255, 255}, 0}};
    auto target = std::make_shared<RenderTexture>(4, 4);
    for (const Case& c : cases) {
        // The target held green: the blit replaces it.
        RenderTexture::BindTarget(target.get());
        IRenderDevice::Current().Clear({0, 1, 0, 1});
        CrossFadeCore::CrossFade(target, now, next, c.Progress);
        for (const Color32& pixel : RenderTest::ReadBack(*target))
            ASSERT_TRUE(Near(pixel, c.Expected, c.Tolerance)) << c.Progress << " " << Show(pixel);
    }
    // Transparent pixels stay correctly weighted: half of opaque red and nothing.
    CrossFadeCore::CrossFade(target, now, RenderTest::SolidTexture(4, 4, {0, 0, 0, 0}), 0.5f);
    // A plain average would darken red to 128. Weighted by alpha it is (255 * 0.5 + 0) / 0.5 =
    // 255, and just the alpha halves, from 255 to 128.
    EXPECT_TRUE(Near(RenderTest::ReadBack(*target)[0], {255, 0, 0, 128}));
}

TEST_F(StageShaderGlTest, BackGroundFadesThroughItsRuleMap)
{
    // Rule map: black on the left half (switches first), white on the right.
    MaterialPropertyBlock block;
    block.SetTexture(ShaderKeywords::MainTextureShaderID, RenderTest::SolidTexture(1, 1, {255, 0, 0, 255}));
    block.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, RenderTest::SolidTexture(1, 1, {0, 0, 255, 255}));
    // Four texels over a target four pixels wide, so pixel 0 reads black and pixel 3 reads white.
    // The test looks at those two, the farthest from the border.
    block.SetTexture(ShaderKeywords::RuleMapShaderID, Halves(4, {0, 0, 0, 255}, {255, 255, 255, 255}));
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    struct Case {
        float Progress;
        Color32 Left, Right;
    };
    // At 0.5 the black half has already switched to blue while the white half is still red. At 0
    // and 1 the rule map must make no difference.
    for (const Case& c : {Case{0, red, red}, Case{0.5f, blue, red}, Case{1, blue, blue}}) {
        block.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, c.Progress);
        const auto pixels = DrawQuad(*StageMaterials::BackGround(), 0, block);
        EXPECT_TRUE(Near(pixels[0], c.Left)) << c.Progress << " " << Show(pixels[0]);
        EXPECT_TRUE(Near(pixels[3], c.Right)) << c.Progress << " " << Show(pixels[3]);
    }
    // Without a rule map the whole picture fades evenly.
    MaterialPropertyBlock plain = block;
    // The copied block keeps both pictures. Setting the rule map to null selects the even fade, so
    // both ends of the quad must now agree.
    plain.SetTexture(ShaderKeywords::RuleMapShaderID, nullptr);
    plain.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0.5f);
    // The even fade gives 127.5 red and 127.5 blue. The tint's alpha of 0.5 must appear in the
    // result's alpha as 128 without darkening the colour a second time.
    const auto even = DrawQuad(*StageMaterials::BackGround(), 0, plain, {1, 1, 1, 0.5f});
    EXPECT_TRUE(Near(even[0], {128, 0, 128, 128})) << Show(even[0]);
    EXPECT_TRUE(Near(even[3], {128, 0, 128, 128})) << Show(even[3]);
}

TEST_F(StageShaderGlTest, BackGroundMultiplyPassWritesTheCompanionOverWhite)
{
    MaterialPropertyBlock block;
    // The main picture is pure red so that it would stand out if the multiply pass drew it instead
    // of the companion texture.
    block.SetTexture(ShaderKeywords::MainTextureShaderID, RenderTest::SolidTexture(1, 1, {255, 0, 0, 255}));
    block.SetTexture(ShaderKeywords::ScreenProjTextureShaderID, RenderTest::SolidTexture(1, 1, {40, 80, 120, 255}));
    const auto pixels = DrawQuad(*StageMaterials::BackGround(), 1, block, {1, 1, 1, 1}, {1, 1, 1, 1});
    EXPECT_TRUE(Near(pixels[1], {40, 80, 120, 255})) << Show(pixels[1]);
    // Half faded out: half the companion, half the white it was cleared to.
    const auto faded = DrawQuad(*StageMaterials::BackGround(), 1, block, {1, 1, 1, 0.5f}, {1, 1, 1, 1});
    // For red, 40 * 0.5 + 255 * 0.5 = 147.5; green and blue come to 167.5 and 187.5 the same way.
    // Fading towards white matters because multiplying by white changes nothing.
    EXPECT_TRUE(Near(faded[1], {147, 167, 187, 255})) << Show(faded[1]);
    EXPECT_TRUE(Shader::Find("Oskelt/BackGround")->Pass(1).Manual);
}

TEST_F(StageShaderGlTest, CharactersTakeOnTheMultiplyColourByProjBlendFactor)
{
    MaterialPropertyBlock block;
    block.SetTexture(ShaderKeywords::MainTextureShaderID, RenderTest::SolidTexture(1, 1, {200, 200, 200, 255}));
    block.SetTexture(ShaderKeywords::ScreenProjTextureShaderID, RenderTest::SolidTexture(1, 1, {255, 0, 128, 255}));
    struct Case {
        float Blend;
        Color32 Expected;
    };
    // The factor moves from 1 towards the projected colour. At 0.5 green is 200 * (1 + 0) / 2 =
    // 100 and blue is 200 * (1 + 128/255) / 2, about 150. Red is multiplied by 255/255 and stays
    // 200 throughout.
    for (const Case& c : {Case{0, {200, 200, 200, 255}}, Case{0.5f, {200, 100, 150, 255}}, Case{1, {200, 0, 100, 255}}}) {
        // The factor is a shader global, not part of the block like the textures, so it has to be
        // set before each draw that depends on it.
        Shader::SetGlobalFloat(ShaderKeywords::ProjBlendFactorID, c.Blend);
        const auto pixels = DrawQuad(*StageMaterials::Character(), 0, block);
        EXPECT_TRUE(Near(pixels[2], c.Expected)) << c.Blend << " " << Show(pixels[2]);
    }
}

TEST_F(StageShaderGlTest, PicturesCrossFadeTheirSprite)
{
    MaterialPropertyBlock block;
    block.SetTexture(ShaderKeywords::MainTextureShaderID, RenderTest::SolidTexture(1, 1, {255, 0, 0, 255}));
    block.SetTexture(ShaderKeywords::CrossFadeTextureShaderID, RenderTest::SolidTexture(1, 1, {0, 255, 0, 255}));
    block.SetFloat(ShaderKeywords::CrossFadeProgressShaderID, 0.25f);
    const auto pixels = DrawQuad(*StageMaterials::Picture(), 0, block);
    // A quarter of the way, red is 255 * 0.75 = 191.25 and green 255 * 0.25 = 63.75. Opaque
    // sprites keep an alpha of 255.
    EXPECT_TRUE(Near(pixels[0], {191, 64, 0, 255})) << Show(pixels[0]);
}

}  // namespace
