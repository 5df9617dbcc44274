// A line of Chinese text drawn through the render layer with the software GL renderer.

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/Render/Graphics.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Material.h"
#include "platform/Render/Texture2D.h"
#include "platform/Text/TextShader.h"
#include "platform/Text/TextTestSupport.h"

using namespace Platform;

namespace {

using TextRender = TextTest::GlTest;

constexpr int c_Width = 160;
constexpr int c_Height = 48;

struct Ink {
    int Inked = 0;      // pixels with any coverage
    int Solid = 0;      // fully covered ones
    int Dark = 0;       // covered and dark (the underlay)
    int Outside = 0;    // covered but outside the box
};

Ink Draw(RichText& text, glm::vec2 boxMin, glm::vec2 boxMax)
{
    RenderTexture target(c_Width, c_Height);
    RenderTexture::SetActive(&target);
    RenderTexture::BindTarget(&target);
    IRenderDevice::Current().Clear({0, 0, 0, 0});
    Graphics::SetViewProjection(glm::mat4(1), glm::ortho(0.0f, float(c_Width), 0.0f, float(c_Height), -1.0f, 1.0f));
    text.DrawNow(glm::mat4(1));

    Texture2D copy(c_Width, c_Height);
    copy.ReadPixels({0, 0, c_Width, c_Height}, 0, 0);
    RenderTexture::SetActive(nullptr);
    Ink ink;
    for (int y = 0; y < c_Height; ++y)
        for (int x = 0; x < c_Width; ++x) {
            const Color32 pixel = copy.GetPixel32(x, y);
            if (pixel.A == 0)
                continue;
            ++ink.Inked;
            ink.Solid += pixel.A >= 250;
            ink.Dark += pixel.A >= 250 && pixel.R < 80;
            const bool inside = x + 1 >= boxMin.x && x <= boxMax.x && y + 1 >= boxMin.y && y <= boxMax.y;
            ink.Outside += !inside;
        }
    return ink;
}

}  // namespace

TEST_F(TextRender, ALineOfChineseInksItsBoxAndNothingElse)
{
    auto font = TextTest::FreshBuiltInCopy();
    ASSERT_TRUE(font);
    RichText text;
    text.SetFont(font);
    text.SetFontSize(28);
    text.SetText("你好，世界");
    text.SetRect({8, 4}, {c_Width - 16.0f, c_Height - 8.0f});
    text.SetVerticalAlignment(VerticalAlignment::Middle);

    // The box the characters take: from the first pen position to the last advance, from the
    // line's descender to its ascender.
    const TextInfo& info = text.GetTextInfo();
    ASSERT_EQ(info.LineCount(), 1);
    const glm::vec2 boxMin(info.Characters.front().Origin.x, info.Lines[0].Descender);
    const glm::vec2 boxMax(info.Characters.back().XAdvance, info.Lines[0].Ascender);

    const Ink face = Draw(text, boxMin, boxMax);
    EXPECT_GT(face.Inked, 400);
    EXPECT_GT(face.Solid, 150);
    EXPECT_EQ(face.Dark, 0);
    EXPECT_EQ(face.Outside, 0);

    // The underlay grows every glyph by a dark rim, still inside the padding of the glyphs.
    font->GetMaterial()->SetColor(TextShader::UnderlayColorId(), Color{0.125f, 0.13f, 0.18f, 1});
    font->GetMaterial()->SetFloat(TextShader::UnderlayDilateId(), 0.72f);
    font->GetMaterial()->EnableKeyword(TextShader::c_UnderlayKeyword);
    const float rim = 0.72f * 9 * 28 / 90 + 1;
    const Ink underlaid = Draw(text, boxMin - glm::vec2(rim), boxMax + glm::vec2(rim));
    EXPECT_GT(underlaid.Inked, face.Inked + 200);
    EXPECT_GT(underlaid.Dark, 100);
    EXPECT_EQ(underlaid.Outside, 0);
}
