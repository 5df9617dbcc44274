// The draw path the UI's text widget uses: one device draw per atlas texture, with the font's
// material, the atlas as _MainTex and the caller's block on top (recorded, no GPU).

#include <gtest/gtest.h>

#include "platform/Render/DrawSubmission.h"
#include "platform/Render/Material.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/Texture.h"
#include "platform/Strings/Utf8.h"
#include "platform/Text/TextShader.h"
#include "platform/Text/TextTestSupport.h"

using namespace Platform;

TEST(TextDraw, EachAtlasIsOneDrawWithTheFontsMaterial)
{
    RecordingRenderDevice device({64, 64});
    IRenderDevice::SetCurrent(&device);
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    font->GetMaterial()->EnableKeyword(TextShader::c_UnderlayKeyword);

    // More distinct characters than one atlas holds.
    std::string text;
    // Steps of 3 from U+4E00 give 150 distinct code points, the last being U+4FBF, so no two
    // characters share a glyph quad and the total at the end must be 150.
    for (char32_t c = 0x4E00; c < 0x4E00 + 3 * 150; c += 3)
        AppendUtf8(text, c);
    RichText label;
    label.SetFont(font);
    label.SetRect({0, 0}, {4000, 4000});
    label.SetText(text);
    // With a single sub-mesh the checks below would pass without showing any split between
    // atlases, so the test stops here.
    ASSERT_GE(label.SubMeshCount(), 2);

    MaterialPropertyBlock block;
    block.SetColor(TextShader::ColorId(), Color{1, 1, 1, 0.25f});
    FrameUniforms frame;
    frame.TargetSize = {64, 64};
    label.Draw(frame, glm::mat4(1), &block);

    const auto draws = device.Draws();
    ASSERT_EQ(static_cast<int>(draws.size()), label.SubMeshCount());
    int quads = 0;
    for (int k = 0; k < label.SubMeshCount(); ++k) {
        // Draw k is compared with sub-mesh k, so the draws must come in sub-mesh order as well as
        // in equal number.
        const RecordedCall& draw = *draws[k];
        EXPECT_EQ(draw.Shader, "Text");
        EXPECT_EQ(draw.Keywords, "UNDERLAY_ON");
        EXPECT_EQ(draw.Blend, (BlendState{true, BlendFactor::One, BlendFactor::OneMinusSrcAlpha, BlendOp::Add}));
        EXPECT_EQ(draw.Textures.at("_MainTex"), label.GetSubMeshTexture(k)->NativeHandle());
        EXPECT_FLOAT_EQ(draw.Floats.at("_GradientScale"), 18);
        EXPECT_FLOAT_EQ(draw.Vectors.at("_Color").a, 0.25f);
        EXPECT_EQ(draw.IndexCount, static_cast<int>(label.GetTextInfo().SubMeshes[k].Triangles.size()));
        // A quad is two triangles of three indices each, so the index count over 6 is the number
        // of quads in this draw.
        quads += draw.IndexCount / 6;
    }
    EXPECT_EQ(quads, 150);
    // The device is a local of this test, so the current pointer is cleared before it goes out of
    // scope.
    IRenderDevice::SetCurrent(nullptr);
}
