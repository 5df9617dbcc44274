// Pixels drawn by the GL device on small targets with the software renderer.

#include "platform/Render/RenderTestSupport.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/ScreenCapture.h"
#include "platform/Render/Shader.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"

using namespace Platform;
using RenderTest::Near;

namespace {

using GlPixelTest = RenderTest::GlTest;

// A readable texture whose pixel (x, y) is (16x, 16y, 255 - x - y, 255).
std::shared_ptr<Texture2D> Gradient(int width, int height)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    // Red and green wrap in a byte from 16 pixels on, for example x = 17 gives 272 - 256 = 16.
    // Blue keeps falling with x + y, down to 157 in a 64 by 36 picture, so pixels that share red
    // and green can still differ.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y, {uint8_t(16 * x), uint8_t(16 * y), uint8_t(255 - x - y), 255});
    // SetPixel32 changes the readable pixels; Apply has to follow before a blit can draw them.
    texture->Apply();
    return texture;
}

TEST_F(GlPixelTest, ClearsAndReadsBackExactly)
{
    // GL puts texture coordinate 0 at the bottom row, and the row numbers in these tests count
    // from the bottom accordingly.
    EXPECT_FALSE(Graphics::TexcoordsStartAtTop());
    RenderTexture target(16, 16);
    RenderTexture::BindTarget(&target);
    // Clears whatever target is bound, hence the bind before it. The components are whole steps of
    // 255 (0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153), so no rounding choice can change the
    // result.
    IRenderDevice::Current().Clear({0.2f, 0.4f, 0.6f, 1.0f});
    for (const Color32& pixel : RenderTest::ReadBack(target))
        ASSERT_EQ(pixel, (Color32{51, 102, 153, 255}));
}

TEST_F(GlPixelTest, BlitsCopyExactlyAndFlipWithScaleAndOffset)
{
    auto source = Gradient(16, 16);
    RenderTexture copy(16, 16), flipped(16, 16);
    Graphics::Blit(source.get(), &copy);
    Graphics::Blit(source.get(), &flipped, {1, -1}, {0, 1});
    const auto copied = RenderTest::ReadBack(copy);
    const auto upsideDown = RenderTest::ReadBack(flipped);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Source and target have the same size, so each pixel centre falls on a texel centre
            // and exact equality can be asked for.
            ASSERT_EQ(copied[y * 16 + x], source->GetPixel32(x, y)) << x << "," << y;
            // Row y is sampled at 1 - (y + 0.5) / 16, which is the centre of row 15 - y; row 0
            // therefore shows row 15.
            ASSERT_EQ(upsideDown[y * 16 + x], source->GetPixel32(x, 15 - y)) << x << "," << y;
        }
}

TEST_F(GlPixelTest, FilterAndWrapModesShapeWhatABlitReads)
{
    // Two texels, black and white, blitted across four pixels.
    auto source = std::make_shared<Texture2D>(2, 1);
    source->SetPixel32(0, 0, {0, 0, 0, 255});
    source->SetPixel32(1, 0, {255, 255, 255, 255});
    source->Apply();
    // Offset shifts the coordinates in units of the whole texture, so 0.5 is one of the two
    // texels. Expected lists the grey levels of the four pixels from left to right.
    struct Case {
        FilterMode Filter;
        WrapMode Wrap;
        glm::vec2 Offset;
        uint8_t Expected[4];
    };
    // The pixel centres read u = 0.125, 0.375, 0.625 and 0.875. Bilinear filtering weighs white by
    // 0, 0.25, 0.75 and 1 there, giving 0, 64, 191 and 255. With the offset u runs from 0.625 to
    // 1.375: the last two pixels lie past the edge, where Repeat starts again at black and Clamp
    // stays on white.
    const Case cases[] = {
        {FilterMode::Point, WrapMode::Clamp, {0, 0}, {0, 0, 255, 255}},
        {FilterMode::Bilinear, WrapMode::Clamp, {0, 0}, {0, 64, 191, 255}},
        {FilterMode::Point, WrapMode::Repeat, {0.5f, 0}, {255, 255, 0, 0}},
        {FilterMode::Point, WrapMode::Clamp, {0.5f, 0}, {255, 255, 255, 255}},
    };
    RenderTexture target(4, 1);
    // Taken by reference, because the message finds the case number from the address of c within
    // the array.
    for (const Case& c : cases) {
        // Filter and wrap are changed without another Apply; the next blit has to pick them up by
        // itself.
        source->SetFilterMode(c.Filter);
        source->SetWrapMode(c.Wrap);
        Graphics::Blit(source.get(), &target, {1, 1}, c.Offset);
        const auto pixels = RenderTest::ReadBack(target);
        // One step of tolerance covers the rounding of 63.75 and 191.25.
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(Near(pixels[x], {c.Expected[x], c.Expected[x], c.Expected[x], 255}, 1))
                << "case " << (&c - cases) << " pixel " << x << " " << RenderTest::Show(pixels[x]);
    }
}

TEST_F(GlPixelTest, MipmapsAverageAMinifiedPicture)
{
    // One white texel in a black 4x4 picture, read into a single pixel: without mipmaps the
    // centre reads black texels only; with them the 1x1 level holds the average, 255 / 16.
    for (const bool mipmaps : {false, true}) {
        auto source = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, mipmaps);
        source->SetPixels32(std::vector<Color32>(16, {0, 0, 0, 255}));
        source->SetPixel32(0, 0, {255, 255, 255, 255});
        // The 4x4 picture shrinks by 4 in each direction, so the level chosen is log2(4) = 2, the
        // 1x1 one. A filter that ignores the levels would read the black centre in both rounds.
        source->SetFilterMode(FilterMode::Trilinear);
        // Has to come after the white texel is set, since this is what passes the pixels on.
        source->Apply();
        // The levels are 4x4, 2x2 and 1x1.
        EXPECT_EQ(source->MipmapCount(), mipmaps ? 3 : 1);
        RenderTexture target(1, 1);
        Graphics::Blit(source.get(), &target);
        const Color32 pixel = RenderTest::ReadBack(target)[0];
        EXPECT_TRUE(Near(pixel, mipmaps ? Color32{16, 16, 16, 255} : Color32{0, 0, 0, 255})) << RenderTest::Show(pixel);
    }
}

TEST_F(GlPixelTest, SpritesBlendWithPremultipliedAlpha)
{
    // A half-transparent red sprite over opaque blue and over transparent black.
    auto red = Sprite::Create(RenderTest::SolidTexture(4, 4, {255, 0, 0, 128}));
    GameObject* object = GameObject::Create("sprite");
    object->AddComponent<SpriteRenderer>()->SetSprite(red);
    // An orthographic view where the sprite (0.04 units wide) covers the whole target.
    CommandBuffer draw("sprite");
    // Four pixels at 100 per unit make 0.04 units, from -0.02 to 0.02 around the origin, so the
    // edges of the view are the edges of the sprite.
    const glm::mat4 projection = glm::ortho(-0.02f, 0.02f, -0.02f, 0.02f, -1.0f, 1.0f);
    auto overBlue = std::make_shared<RenderTexture>(4, 4);
    auto overNothing = std::make_shared<RenderTexture>(4, 4);
    for (const auto& [target, background] :
         {std::pair{overBlue, Color{0, 0, 1, 1}}, std::pair{overNothing, Color{0, 0, 0, 0}}}) {
        // Both targets go into one list, so each round must set its own target, clear and matrices
        // before it draws.
        draw.SetRenderTarget(target);
        draw.ClearRenderTarget(false, true, background);
        draw.SetViewProjectionMatrices(glm::mat4(1), projection);
        // No material is passed, so the sprite is drawn with the one its renderer has.
        draw.DrawRenderer(object->GetComponent<SpriteRenderer>(), nullptr);
    }
    // Over blue the numbers are 128 red and 255 * (1 - 128 / 255) = 127 blue, with alpha 128 + 127
    // = 255.
    Graphics::ExecuteCommandBuffer(draw);

    // 0.5 red + 0.5 blue, opaque.
    EXPECT_TRUE(Near(RenderTest::ReadBack(*overBlue)[5], {128, 0, 127, 255})) << RenderTest::Show(RenderTest::ReadBack(*overBlue)[5]);
    // The target holds (0.5, 0, 0, 0.5) premultiplied, which reads back as straight red at half alpha.
    RenderTexture::BindTarget(overNothing.get());
    uint8_t raw[4];
    // Reads pixel (1, 1) of the bound target as it is stored, without dividing by alpha. It is the
    // same pixel as index 5 = 1 * 4 + 1 in the read-back.
    IRenderDevice::Current().ReadPixels({1, 1, 1, 1}, raw);
    EXPECT_TRUE(Near({raw[0], raw[1], raw[2], raw[3]}, {128, 0, 0, 128}));
    // The read-back undoes the premultiplication: 128 * 255 / 128 = 255 red, with alpha unchanged.
    EXPECT_TRUE(Near(RenderTest::ReadBack(*overNothing)[5], {255, 0, 0, 128}));
}

TEST_F(GlPixelTest, ACameraDrawsASpriteAtOneHundredPixelsPerUnit)
{
    // The camera sits 10 units before the sprite with a field of view that shows 0.36 units of
    // height there: 100 pixels per unit on a 64x36 target.
    auto target = std::make_shared<RenderTexture>(64, 36);
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(target);
    // Half the visible height, 0.18, over the distance, 10, is the tangent of half the angle. The
    // field of view is the whole vertical angle in degrees, hence the doubling and the conversion.
    camera->SetFieldOfView(glm::degrees(2.0f * std::atan(0.18f / 10.0f)));
    camera->SetBackgroundColor({0, 0, 0, 1});
    // 20 by 10 pixels, moved 0.1 units right: covers x 32-51, y 13-22.
    GameObject* spriteObject = GameObject::Create("sprite");
    // 0.1 units are 10 pixels, which puts the centre at column 32 + 10 = 42 and the sprite 10
    // pixels to either side. Vertically it stays at the middle, 18, with 5 pixels above and below.
    spriteObject->GetTransform().SetLocalPosition({0.1f, 0, 0});
    spriteObject->AddComponent<SpriteRenderer>()->SetSprite(
        Sprite::Create(RenderTest::SolidTexture(20, 10, {0, 255, 0, 255})));

    Camera::RenderAll();

    const auto pixels = RenderTest::ReadBack(*target);
    // Counts the matching pixels, background included, so a wrong picture gives one failure with a
    // number instead of one for each pixel.
    int count = 0;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) {
            // The edges fall between pixels, so a pixel is either fully covered or not at all and
            // the colours can be compared exactly.
            const bool inside = x >= 32 && x <= 51 && y >= 13 && y <= 22;
            const Color32 expected = inside ? Color32{0, 255, 0, 255} : Color32{0, 0, 0, 255};
            count += pixels[y * 64 + x] == expected;
        }
    EXPECT_EQ(count, 64 * 36);

}

// A camera 10 units before the origin that shows 100 pixels per unit there on a 64 x 36 target.
Camera* StageCamera(const std::shared_ptr<RenderTexture>& target)
{
    // The object stays in the world after this function returns; the caller only gets a pointer to
    // the camera.
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(target);
    camera->SetFieldOfView(glm::degrees(2.0f * std::atan(0.18f / 10.0f)));
    camera->SetBackgroundColor({0, 0, 0, 1});
    return camera;
}

// Makes a flat sprite centred on the position, at 100 pixels per unit, so 10 pixels are 0.1 units
// wide. The renderer is returned because callers set its sorting layer and reach the game object
// through it.
SpriteRenderer* Quad(const char* name, Color32 color, glm::ivec2 pixels, glm::vec3 position)
{
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::Create(RenderTest::SolidTexture(pixels.x, pixels.y, color)));
    return renderer;
}

TEST_F(GlPixelTest, SortingLayersDecideBeforeDistanceAndCullingHidesLayers)
{
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    struct Case {
        const char* Name;
        const char* RedLayer;   // red is always the nearer quad
        const char* GreenLayer;
        bool CullGreen;
        Color32 Expected;
    };
    // The quad drawn last wins the pixel. The order goes first by sorting layer, BackGround before
    // Default before Top, and within one layer from far to near.
    const Case cases[] = {
        {"a nearer BackGround quad stays under a Default one", "BackGround", "Default", false, green},
        {"in one layer the nearer quad is drawn last", "Default", "Default", false, red},
        {"a Top quad covers a nearer Default one", "Default", "Top", false, green},
        {"a culled layer is not drawn", "BackGround", "Default", true, red},
    };
    auto target = std::make_shared<RenderTexture>(64, 36);
    Camera* camera = StageCamera(target);
    for (const Case& c : cases) {
        // The camera is at z = -10, so red is 8 units away and green 13. Green shrinks to about
        // 7.7 pixels but still covers the middle pixel that is compared.
        SpriteRenderer* nearer = Quad("red", red, {10, 10}, {0, 0, -2});
        SpriteRenderer* farther = Quad("green", green, {10, 10}, {0, 0, 3});
        nearer->SetSortingLayerName(c.RedLayer);
        farther->SetSortingLayerName(c.GreenLayer);
        // This layer is separate from the sorting layer and only matters for the culling mask. Red
        // is not put on it, so masking it out hides green alone.
        farther->GetGameObject().SetLayer(7);
        // Bit n of the mask stands for layer n: the first value has all bits but bit 7, the second
        // has all of them.
        camera->SetCullingMask(c.CullGreen ? ~(1u << 7) : ~0u);

        camera->Render();

        EXPECT_EQ(RenderTest::ReadBack(*target)[18 * 64 + 32], c.Expected) << c.Name;
        Object::Destroy(&nearer->GetGameObject());
        Object::Destroy(&farther->GetGameObject());
        // Completes the destruction before the next round; otherwise the old quads would still be
        // drawn over or under the new ones.
        Core.RunFrame(0);
    }
}

TEST_F(GlPixelTest, PerspectiveHalvesAQuadTwiceAsFarAway)
{
    // 20 x 20 pixels 0.2 units right of the axis, 20 units from the camera: 50 pixels per unit
    // there, so it covers x 37-46 and y 13-22.
    auto target = std::make_shared<RenderTexture>(64, 36);
    StageCamera(target);
    // At 20 units the view shows 0.72 units of height, and 36 / 0.72 = 50 pixels per unit. The 0.2
    // unit quad becomes 10 pixels wide, centred at column 32 + 0.2 * 50 = 42.
    Quad("far", {0, 0, 255, 255}, {20, 20}, {0.2f, 0, 10});

    Camera::RenderAll();

    const auto pixels = RenderTest::ReadBack(*target);
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 37 && x <= 46 && y >= 13 && y <= 22;
            const Color32 expected = inside ? Color32{0, 0, 255, 255} : Color32{0, 0, 0, 255};
            // Stops at the first wrong pixel, which is enough to place the error.
            ASSERT_EQ(pixels[y * 64 + x], expected) << x << "," << y;
        }
}

TEST_F(GlPixelTest, ScreenCaptureCopiesTheScreenTheRightWayUp)
{
    auto source = Gradient(64, 36);
    // A null destination is the screen. The comparison below needs the screen to be 64 by 36 as
    // well, so that nothing is scaled.
    Graphics::Blit(source.get(), nullptr);
    RenderTexture capture(64, 36);
    ScreenCapture::CaptureScreenshotIntoRenderTexture(capture);
    const auto pixels = RenderTest::ReadBack(capture);
    // The steps of 5 and 7 still reach row 35 and column 63, so the outermost rows and columns are
    // part of the sample.
    for (int y = 0; y < 36; y += 5)
        for (int x = 0; x < 64; x += 7)
            ASSERT_EQ(pixels[y * 64 + x], source->GetPixel32(x, y)) << x << "," << y;
}

TEST_F(GlPixelTest, CompilerMessagesAfterASharedPieceNameTheShaderFilesOwnLine)
{
    auto shader = Shader::FromSource("Test/Including", "#common\n"
                                                       "uniform sampler2D _MainTex;\n"
                                                       "#include BlitQuad\n"
                                                       "#pass\n"
                                                       "#vertex\n"
                                                       "#fragment\n"
                                                       "void main() { o_Color = texture(_MainTex, v_TexCoord); }\n"
                                                       "float Broken() { return undeclared; }\n");
    try {
        // The stages are compiled when the program is first asked for; FromSource, outside the try
        // block, accepts the text as it is.
        shader->Program(0, 0);
        ADD_FAILURE() << "a fragment stage with an undeclared name compiled";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("fragment stage"), std::string::npos) << message;
        // The message has the form string:line(column), so the test depends on a driver that
        // writes it this way.
        EXPECT_NE(message.find("0:8("), std::string::npos) << message;
    }
}

TEST_F(GlPixelTest, PngRoundTripThroughTheDevice)
{
    auto source = RenderTest::SolidTexture(8, 4, {0, 0, 0, 0});
    // Only the top row is painted, with red rising to 210 and alpha falling to 115. A picture
    // turned over on the way would show it in row 0.
    for (int x = 0; x < 8; ++x)
        source->SetPixel32(x, 3, {uint8_t(30 * x), 200, 10, uint8_t(255 - 20 * x)});
    source->Apply();
    RenderTexture target(8, 4);
    Graphics::Blit(source.get(), &target);
    // ReadPixels takes its pixels from the active target, so this must be set first. It is set
    // back to null afterwards so that the local target does not stay active.
    RenderTexture::SetActive(&target);
    Texture2D readBack(8, 4);
    readBack.ReadPixels({0, 0, 8, 4}, 0, 0);
    RenderTexture::SetActive(nullptr);

    // Starts at 1 by 1 to show that LoadImage takes its size from the file.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(readBack.EncodeToPNG()));
    ASSERT_EQ(decoded.Width(), 8);
    ASSERT_EQ(decoded.Height(), 4);
    // Premultiplying and dividing again can cost one step: red 210 at alpha 115 is stored as 95
    // and comes back as 211.
    for (int x = 0; x < 8; ++x)
        EXPECT_TRUE(Near(decoded.GetPixel32(x, 3), source->GetPixel32(x, 3)))
            << x << " " << RenderTest::Show(decoded.GetPixel32(x, 3));
    // With alpha 0 there is no colour left to recover, so the result must be exactly zero.
    EXPECT_EQ(decoded.GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

}  // namespace
