// Picture textures on the recording device, PNG files and the PNG texture loader.

#include "platform/Render/RenderTestSupport.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/Assets/AssetStore.h"
#include "platform/Render/Png.h"
#include "platform/Render/TextureAssets.h"
#include "tarvo/TestPng.h"

using namespace Platform;

namespace {

using TextureTest = RenderTest::RecordingTest;

// Rows bottom-up: row 0 red, row 1 half-transparent green, row 2 blue, 2 pixels each.
std::vector<uint8_t> ThreeRows()
{
    // The half-transparent row matters most: its green is 255 in straight alpha but 128 once
    // premultiplied, so a test can tell which form it is looking at. The opaque rows are the same
    // in both.
    return {255, 0, 0, 255, 255, 0, 0, 255,  0, 255, 0, 128, 0, 255, 0, 128,  0, 0, 255, 255, 0, 0, 255, 255};
}

// Follows one picture through both conversions. Green 255 with alpha 128 is uploaded as 255 * 128
// / 255 = 128, and reading back divides it out again to 255, so these values survive without
// rounding loss.
TEST_F(TextureTest, ApplyUploadsPremultipliedAndReadBackReturnsStraightAlpha)
{
    auto texture = std::make_shared<Texture2D>(2, 3);
    texture->LoadRawTextureData(ThreeRows());
    texture->Apply();

    EXPECT_EQ(RenderTest::RawPixel(Device, *texture, 0, 1), (Color32{0, 128, 0, 128}));
    EXPECT_EQ(RenderTest::RawPixel(Device, *texture, 1, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->GetPixel32(0, 1), (Color32{0, 255, 0, 128}));  // the CPU copy stays straight

    // Read back from a render target holding the same (premultiplied) pixels.
    auto target = std::make_shared<RenderTexture>(2, 3);
    // Writes straight into the recording device's storage, so the target holds known pixels
    // without a draw.
    Device.Pixels(target->NativeHandle()) = Device.Pixels(texture->NativeHandle());
    EXPECT_EQ(RenderTest::ReadBack(*target), texture->GetPixels32());
}

TEST_F(TextureTest, ReadableTexturesCheckTheirArguments)
{
    Texture2D texture(4, 2, TextureFormat::RGB24);
    EXPECT_THROW(texture.GetPixel32(4, 0), std::out_of_range);
    // The array is sized for four channels, 32 bytes, while a 4 by 2 RGB24 texture takes 4 * 2 * 3
    // = 24; a size that doesn't match is refused.
    EXPECT_THROW(texture.LoadRawTextureData(std::vector<uint8_t>(4 * 2 * 4)), std::invalid_argument);
    texture.SetPixel(1, 1, {1, 0.5f, 0, 0.25f});
    // Green 0.5 becomes 127.5 and rounds up to 128. The alpha of 0.25 is dropped because the
    // format has no place for it.
    EXPECT_EQ(texture.GetPixel32(1, 1), (Color32{255, 128, 0, 255}));  // RGB24 reads opaque
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);

    // This has to stay last: after this Apply the texture is no longer readable and access to its
    // raw data throws.
    texture.Apply(true, true);
    EXPECT_FALSE(texture.IsReadable());
    EXPECT_THROW(texture.GetRawTextureData(), std::logic_error);
}

TEST_F(TextureTest, TexturesFollowTheCurrentDevice)
{
    auto texture = RenderTest::SolidTexture(2, 2, {1, 2, 3, 255});
    const GpuHandle first = texture->NativeHandle();
    {
        RecordingRenderDevice other;
        IRenderDevice::SetCurrent(&other);
        // New storage on the new device, filled with the applied pixels.
        const GpuHandle second = texture->NativeHandle();
        // Asking for the handle is what creates and fills the storage; nothing calls Apply again
        // after the switch.
        EXPECT_EQ(other.Count(RecordedCallKind::UploadTexture), 1);
        EXPECT_EQ(RenderTest::RawPixel(other, *texture, 1, 1), (Color32{1, 2, 3, 255}));
        (void)second;
    }
    IRenderDevice::SetCurrent(&Device);
    // A handle is not good across a change of device, so code must ask the texture for it again
    // and not keep an old one.
    EXPECT_NE(texture->NativeHandle(), first);  // the old handle died with its device
}

// The round trip alone would also pass if Encode and Decode both forgot to flip the rows, so the
// file is read a second time with libpng itself.
TEST(Png, RoundTripKeepsPixelsAndWritesTheTopRowFirst)
{
    const auto pixels = ThreeRows();
    const auto bytes = Png::Encode(2, 3, 4, pixels);
    const PngImage image = Png::Decode(bytes);
    EXPECT_EQ(image.Width, 2);
    EXPECT_EQ(image.Height, 3);
    EXPECT_EQ(image.Pixels, pixels);

    // Another reader sees the file's first row as the blue one: the top of the picture.
    png_image plain;
    // libpng's simplified reader requires the structure to be zeroed and its version set before
    // the first call. The format is chosen after the header is read and before the buffer is
    // sized, here 2 * 3 * 4 = 24 bytes.
    std::memset(&plain, 0, sizeof plain);
    plain.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&plain, bytes.data(), bytes.size()));
    plain.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> topDown(PNG_IMAGE_SIZE(plain));
    ASSERT_TRUE(png_image_finish_read(&plain, nullptr, topDown.data(), 0, nullptr));
    EXPECT_EQ(std::vector<uint8_t>(topDown.begin(), topDown.begin() + 4), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST(Png, EveryChannelCountRoundTripsAtScreenshotSizeInEitherEncoding)
{
    // Noisy pixels at a thumbnail's size: the output spans many compressed blocks and buffer growths.
    constexpr int width = 960, height = 540;
    uint32_t seed = 12345;
    for (const PngEncoding encoding : {PngEncoding::Quick, PngEncoding::Package})
        for (const int channels : {1, 3, 4}) {
            std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * channels);
            for (size_t i = 0; i < pixels.size(); ++i) {
                seed = seed * 1664525u + 1013904223u;
                // A ramp across the row, 0 to 959 / 4 = 239, plus noise of 0 to 15 gives at most
                // 254, so the byte never wraps. The ramp keeps the data compressible, which the
                // size check below relies on.
                pixels[i] = static_cast<uint8_t>((i / channels) % width / 4 + (seed >> 28));
            }
            const auto bytes = Png::Encode(width, height, channels, pixels, encoding);
            EXPECT_LT(bytes.size(), pixels.size()) << channels;
            const PngImage image = Png::Decode(bytes);
            ASSERT_EQ(image.Width, width);
            ASSERT_EQ(image.Height, height);
            // Checks about 520 of the 518400 pixels. As 997 is one row plus 37, each step lands in
            // another column and the samples spread over the width.
            for (size_t p = 0; p < static_cast<size_t>(width) * height; p += 997) {
                const uint8_t* rgba = &image.Pixels[p * 4];
                const uint8_t* source = &pixels[p * channels];
                // Decode returns four channels whatever was encoded: a single grey value is
                // repeated into red, green and blue, and alpha is 255 unless the source had its
                // own.
                const uint8_t expected[4] = {source[0], channels == 1 ? source[0] : source[1],
                                             channels == 1 ? source[0] : source[2], channels == 4 ? source[3] : uint8_t(255)};
                ASSERT_EQ(std::memcmp(rgba, expected, 4), 0) << channels << " channels, pixel " << p;
            }
        }
}

TEST(Png, DamagedFilesAndBadArgumentsFailWithAMessage)
{
    const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_THROW(Png::Decode(junk), PngError);
    auto bytes = Png::Encode(2, 3, 4, ThreeRows());
    // Half of a valid file still has an intact signature, so this fails later in the reading than
    // the junk bytes do.
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(Png::Decode(bytes), PngError);
    EXPECT_THROW(Png::Encode(0, 3, 4, {}), PngError);
    EXPECT_THROW(Png::Encode(2, 3, 4, std::vector<uint8_t>(5)), PngError);
    Texture2D texture(1, 1);
    // LoadImage reports bad data by returning false where Decode throws, and the texture keeps its
    // former size.
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_EQ(texture.Width(), 1);
}

TEST(Png, PicturesPastTheSizeCapsAreRefusedFromTheirHeader)
{
    const std::vector<uint8_t> file = Png::Encode(2, 3, 4, ThreeRows());
    struct Case {
        uint32_t Width, Height;
    };
    // A side past 16384, or more than 256 MiB of RGBA: 8192 x 8193 is 32 KiB past it.
    for (const Case c : {Case{16385, 1}, Case{1, 16385}, Case{16384, 16384}, Case{8192, 8193}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        try {
            Png::Decode(TarvoTest::WithHeaderSize(file, c.Width, c.Height));
            ADD_FAILURE() << "decoded";
        } catch (const PngError& error) {
            // The whole message is compared because other damage also throws PngError; the type
            // alone would not show that the size was the reason.
            EXPECT_EQ(std::string(error.what()), "Cannot read PNG: the " + std::to_string(c.Width) + "x" +
                                                     std::to_string(c.Height) +
                                                     " picture is too large (at most 16384 pixels a side and "
                                                     "256 MiB decoded)");
        }
    }
    const PngImage widest = Png::Decode(Png::Encode(16384, 1, 4, std::vector<uint8_t>(16384 * 4, 7)));
    EXPECT_EQ(widest.Width, 16384) << "the cap itself is allowed";
}

TEST_F(TextureTest, PngAssetsLoadAsTexturesSynchronouslyAndInTheBackground)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("render-texture-assets-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Image");
    const auto bytes = Png::Encode(2, 3, 4, ThreeRows());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the store looks for it.
    std::ofstream(folder / "Image" / "rows.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(folder / "Image" / "broken.png", std::ios::binary) << "not a png";
    {
        AssetStore store({folder});
        TextureAssets::RegisterLoaders(store);

        auto request = store.LoadAsync<Texture2D>("Image/rows");
        // The loop does nothing but yield, so the request must be able to finish without further
        // work from this thread.
        while (!request.IsDone())
            std::this_thread::yield();
        auto texture = request.Result();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), 2);
        EXPECT_EQ(texture->Height(), 3);
        EXPECT_FALSE(texture->IsReadable());
        EXPECT_EQ(RenderTest::RawPixel(Device, *texture, 0, 0), (Color32{255, 0, 0, 255}));
        // Loaded files go through the same premultiplying as textures filled by hand: green 255 at
        // alpha 128 arrives as 128.
        EXPECT_EQ(RenderTest::RawPixel(Device, *texture, 1, 1), (Color32{0, 128, 0, 128}));
        EXPECT_EQ(store.Load<Texture2D>("Image/rows"), texture);  // cached
        EXPECT_EQ(store.Load<Texture2D>("Image/missing"), nullptr);
        // A file that exists but can't be decoded throws, unlike a missing one, which gives null.
        EXPECT_THROW(store.Load<Texture2D>("Image/broken"), PngError);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
