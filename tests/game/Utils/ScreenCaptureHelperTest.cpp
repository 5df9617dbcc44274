// Screen captures the right way up and the centred crop of thumbnails and screenshots.

#include "platform/Render/RenderTestSupport.h"

#include "game/Utils/ScreenCaptureHelper.h"
#include "platform/Render/Graphics.h"

using namespace Platform;
using Oskelt::ScreenCaptureHelper;

namespace {

// The aspect ratio, width over height, that the crops below ask for.
constexpr float c_Wide = 16.0f / 9.0f;

// Gives each test a runtime and lets it choose a recording device, whose list of calls is then
// inspected instead of pixels.
class ScreenCaptureHelperTest : public testing::Test {
protected:
    ScreenCaptureHelperTest() { RenderTest::ResetRenderState(); }
    ~ScreenCaptureHelperTest() override
    {
        // The pool is shared between tests, so it is emptied before the current device is unset.
        RenderTexturePool::Shared().Trim();
        IRenderDevice::SetCurrent(nullptr);
    }
    void Use(RecordingRenderDevice& device) { IRenderDevice::SetCurrent(&device); }

    // Filters the recorded calls by kind and keeps their order. The pointers refer to entries of
    // device.Calls, so fetch them after the code being tested has run.
    std::vector<const RecordedCall*> CallsOf(const RecordingRenderDevice& device, RecordedCallKind kind) const
    {
        std::vector<const RecordedCall*> calls;
        for (const auto& call : device.Calls)
            if (call.Kind == kind)
                calls.push_back(&call);
        return calls;
    }

    // As a member it exists before the constructor body runs and outlives the destructor body, so
    // the runtime is there for both the reset and the final trim.
    Runtime Core;
};

// A device that is not top-down gets the screen copied straight into the target with no draw. A
// top-down one takes a detour: copy to a temporary, then one draw that turns the picture over.
// Both return the render texture that was passed in.
TEST_F(ScreenCaptureHelperTest, DevicesWhoseTexturesStartAtTheTopGetTheCaptureTurnedOver)
{
    for (const bool topDown : {false, true}) {
        RecordingRenderDevice device({64, 36}, topDown);
        Use(device);
        auto rt = std::make_shared<RenderTexture>(64, 36);
        EXPECT_EQ(ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(rt), rt);

        const auto copies = CallsOf(device, RecordedCallKind::CopyScreen);
        ASSERT_EQ(copies.size(), 1u);
        const auto draws = device.Draws();
        if (!topDown) {
            EXPECT_EQ(copies[0]->Handle, rt->NativeHandle());
            EXPECT_TRUE(draws.empty());
        } else {
            // Into a temporary of the screen's size, then flipped into the target.
            EXPECT_NE(copies[0]->Handle, rt->NativeHandle());
            EXPECT_EQ(device.TextureInfo(copies[0]->Handle).Width, 64);
            EXPECT_EQ(device.TextureInfo(copies[0]->Handle).Height, 36);
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0]->Target, rt->NativeHandle());
            EXPECT_EQ(draws[0]->Textures.at("_MainTex"), copies[0]->Handle);
            // The lower-left corner reads the top of the copy.
            const auto& vertices = device.MeshVertices(draws[0]->Mesh);
            // An ASSERT, because the lines below index up to vertex 3.
            ASSERT_EQ(vertices.size(), 4u);
            // From vertex 0 to vertex 3, v falls from 1 to 0 while u rises from 0 to 1, so the
            // picture is flipped vertically but not mirrored sideways.
            EXPECT_EQ(vertices[0].TexCoord, glm::vec2(0, 1));
            EXPECT_EQ(vertices[3].TexCoord, glm::vec2(1, 0));
        }
        // The temporary must be back in the pool, and the pool is then emptied while this pass's
        // device still exists; the next pass makes another.
        EXPECT_EQ(RenderTexturePool::Shared().InUseCount(), 0);
        RenderTexturePool::Shared().Trim();
    }
}

// The largest centred area of the wanted ratio is found first. If it is taller than MaxHeight, the
// whole input is drawn reduced into a temporary and the area is read from there; otherwise it is
// read from the input itself.
TEST_F(ScreenCaptureHelperTest, CropSizesAndReductions)
{
    struct Case {
        glm::ivec2 Input;
        int MaxHeight;
        glm::ivec2 Output;
        glm::ivec2 Temporary;  // zero: none
    };
    // For 1440x1080, 1440 / (16/9) = 810 rows fit the ratio. The cap of 540 is 2/3 of that, so the
    // whole input shrinks to 960x720 and 540 of its 720 rows are read. For 2400x1080, 1080 rows
    // allow 1920 columns; half size gives 1200x540, of which 960 columns are read.
    const Case cases[] = {
        {{2400, 1080}, 540, {960, 540}, {1200, 540}},  // wide: the sides go, reduced by half
        {{1920, 1080}, 1440, {1920, 1080}, {0, 0}},    // 16:9 under the cap: as it is
        {{1440, 1080}, 540, {960, 540}, {960, 720}},   // 4:3: 810 rows first, then reduced
        {{1920, 1080}, 540, {960, 540}, {960, 540}},
        {{1000, 1000}, 2000, {1000, 562}, {0, 0}},     // 562.5 rounds to the even neighbour
    };
    for (const Case& c : cases) {
        RecordingRenderDevice device({c.Input.x, c.Input.y});
        Use(device);
        auto input = std::make_shared<RenderTexture>(c.Input.x, c.Input.y);
        // A small target unrelated to the crop, made active so that the test can tell whether the
        // crop puts the previous target back.
        auto active = std::make_shared<RenderTexture>(2, 2);
        RenderTexture::SetActive(active.get());

        const auto texture = ScreenCaptureHelper::CropToTexture2D(input, c_Wide, c.MaxHeight);

        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(glm::ivec2(texture->Width(), texture->Height()), c.Output) << c.Input.x << "x" << c.Input.y;
        EXPECT_TRUE(texture->IsReadable());
        const auto draws = device.Draws();
        const auto reads = CallsOf(device, RecordedCallKind::ReadPixels);
        ASSERT_EQ(reads.size(), 1u);  // one read-back, of the output's size only
        EXPECT_EQ(reads[0]->Size, c.Output);
        if (c.Temporary == glm::ivec2(0)) {
            EXPECT_TRUE(draws.empty());
            EXPECT_EQ(reads[0]->Target, input->NativeHandle());
        } else {
            ASSERT_EQ(draws.size(), 1u);
            // The draw covers the whole reduced input, not just the crop: cutting happens in the
            // read-back.
            EXPECT_EQ(draws[0]->Size, c.Temporary) << c.Input.x << "x" << c.Input.y;
            EXPECT_EQ(draws[0]->Textures.at("_MainTex"), input->NativeHandle());
            EXPECT_EQ(reads[0]->Target, draws[0]->Target);
        }
        EXPECT_EQ(RenderTexture::Active(), active.get());  // the previous target is back
        // SetActive was given a raw pointer, so it is cleared before active is destroyed at the
        // end of the pass.
        RenderTexture::SetActive(nullptr);
        EXPECT_EQ(RenderTexturePool::Shared().InUseCount(), 0);
        RenderTexturePool::Shared().Trim();
    }
    RecordingRenderDevice device;
    Use(device);
    EXPECT_THROW(ScreenCaptureHelper::CropToTexture2D(nullptr, c_Wide, 540), std::invalid_argument);
    // The texture and the height are valid here, so only the ratio of 0 can be what is refused.
    EXPECT_THROW(ScreenCaptureHelper::CropToTexture2D(std::make_shared<RenderTexture>(4, 4), 0, 540),
                 std::invalid_argument);
}

// Checks pixel values, where the recording device above shows only calls and sizes.
class ScreenCaptureHelperGlTest : public RenderTest::GlTest {
protected:
    // A picture whose pixel (x, y) is (4x, 4y, 100, 255), as a render texture.
    static std::shared_ptr<RenderTexture> Gradient(int width, int height)
    {
        // The factor 4 gives neighbouring pixels different values, so a shift by one pixel shows.
        // It fits a byte up to index 63 (4 * 63 = 252); from 64 on the cast would wrap around.
        auto picture = std::make_shared<Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture->SetPixel32(x, y, {uint8_t(4 * x), uint8_t(4 * y), 100, 255});
        picture->Apply();
        auto target = std::make_shared<RenderTexture>(width, height);
        Graphics::Blit(picture.get(), target.get());
        return target;
    }
};

TEST_F(ScreenCaptureHelperGlTest, CapturesTheScreenAndCropsItsCentre)
{
    auto screen = Gradient(ScreenSize.x, ScreenSize.y);
    // A null target means the screen, which the capture then reads.
    Graphics::Blit(screen.get(), nullptr);
    auto capture = ScreenCaptureHelper::CaptureScreenshotIntoRenderTexture(
        std::make_shared<RenderTexture>(ScreenSize.x, ScreenSize.y));
    const auto captured = RenderTest::ReadBack(*capture);
    // Rows are stored one after another from y = 0, so a capture that was upside down would
    // already fail in the first row.
    for (int y = 0; y < ScreenSize.y; ++y)
        for (int x = 0; x < ScreenSize.x; ++x)
            ASSERT_EQ(captured[y * ScreenSize.x + x], (Color32{uint8_t(4 * x), uint8_t(4 * y), 100, 255})) << x << "," << y;

    // Cut without reduction: a 4:3 picture loses rows at top and bottom, a wide one columns at the sides.
    struct Case {
        glm::ivec2 Input;
        glm::ivec2 Output;
        // The input pixel that becomes (0, 0) of the output. 48x36 keeps 27 rows, and (36 - 27) /
        // 2 = 4.5 is cut to 4; 60x27 keeps 48 columns, and (60 - 48) / 2 = 6.
        glm::ivec2 Corner;
    };
    for (const Case& c : {Case{{48, 36}, {48, 27}, {0, 4}}, Case{{60, 27}, {48, 27}, {6, 0}}}) {
        const auto texture = ScreenCaptureHelper::CropToTexture2D(Gradient(c.Input.x, c.Input.y), c_Wide, 100);
        ASSERT_EQ(glm::ivec2(texture->Width(), texture->Height()), c.Output);
        for (int y = 0; y < c.Output.y; ++y)
            for (int x = 0; x < c.Output.x; ++x)
                ASSERT_EQ(texture->GetPixel32(x, y),
                          (Color32{uint8_t(4 * (x + c.Corner.x)), uint8_t(4 * (y + c.Corner.y)), 100, 255}))
                    << c.Input.x << "x" << c.Input.y << " at " << x << "," << y;
    }

    // Over the height cap: reduced by half on the device, each pixel the mean of a 2 x 2 block.
    const auto reduced = ScreenCaptureHelper::CropToTexture2D(capture, c_Wide, 18);
    ASSERT_EQ(glm::ivec2(reduced->Width(), reduced->Height()), glm::ivec2(32, 18));
    // Output column x covers input columns 2x and 2x + 1, whose red values 8x and 8x + 4 average
    // to 8x + 2. For x = 5 that is 40 and 44, giving 42. Green follows the same sum by rows.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_TRUE(RenderTest::Near(reduced->GetPixel32(x, y), {uint8_t(8 * x + 2), uint8_t(8 * y + 2), 100, 255}))
                << x << "," << y << " " << RenderTest::Show(reduced->GetPixel32(x, y));
}

}  // namespace
