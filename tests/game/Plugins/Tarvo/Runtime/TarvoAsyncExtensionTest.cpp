// Image operations as tasks awaited from the main thread, the way the thumbnail loader uses them.

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncExtension.h"
#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/Texture2D.h"
#include "Support/LogCapture.h"
#include "tarvo/TestPng.h"
#include "WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Oskelt::Tarvo;
using TarvoTest::EncodePng;
using TarvoTest::Eventually;
using TarvoTest::Gate;

namespace {

// What the render layer's maker would turn into a GPU texture.
struct FakeTexture {
    TarvoTextureData Data;
    // Shows whether the maker ran on the main thread or on the worker.
    std::thread::id MadeOn;
};

// Moves the pixels out of the data it is given, so the caller's copy is spent afterwards.
std::shared_ptr<FakeTexture> MakeFake(TarvoTextureData& data)
{
    auto texture = std::make_shared<FakeTexture>();
    texture->Data = std::move(data);
    texture->MadeOn = std::this_thread::get_id();
    return texture;
}

// Exists so that a routine has a component to run on.
class Host : public Platform::Component {};

// The thumbnail loader's image steps, as the data folder starts them for one "Screenshot.png".
Platform::Routine LoadThumbnail(std::vector<uint8_t> file, std::function<void(std::shared_ptr<FakeTexture>)> callback)
{
    // The three flags are mipmap, linear and no longer readable, in that order. The name at the
    // end is what a warning calls the picture.
    co_await TarvoAsyncExtension::DecodeTextureRoutine(std::move(file), false, true, true, MakeFake, std::move(callback),
                                                       "Archive/3/Screenshot.png");
}

// Runs frames until `done` holds (bounded by the test patience).
bool RunFramesUntil(Platform::Runtime& runtime, const std::function<bool()>& done)
{
    // Frames have to run between the checks, because the texture is made and the routine resumed
    // in a frame, not on the worker.
    return Eventually([&] {
        runtime.RunFrame(1.0 / 60.0);
        return done();
    });
}

class TarvoAsyncExtensionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The worker is shared by all tests, so it must have finished earlier work before its
        // hooks are replaced.
        ASSERT_TRUE(TarvoTest::WorkerIsIdle());
        TarvoTest::SetWorkerHooks({});
    }
    void TearDown() override
    {
        // The gate opens first: if a test stops early while an operation is held, the worker would
        // otherwise wait on and never become idle.
        m_Release.Open();
        EXPECT_TRUE(TarvoTest::WorkerIsIdle());
        TarvoTest::SetWorkerHooks({});
    }
    Gate m_Release;
};

// 3 × 2 RGBA, top row first as the PNG stores it.
const std::vector<uint8_t> c_Picture = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255,
                                        15, 25, 35, 128, 45, 55, 65, 0,   75, 85, 95, 200};

}  // namespace

TEST_F(TarvoAsyncExtensionTest, ThumbnailLoadDeliversAnUprightTextureOnTheMainThread)
{
    Platform::Runtime runtime;
    auto* host = Platform::GameObject::Create("thumbnail")->AddComponent<Host>();
    std::shared_ptr<FakeTexture> delivered;
    host->StartRoutine(LoadThumbnail(EncodePng(3, 2, PNG_FORMAT_RGBA, c_Picture),
                                     [&](std::shared_ptr<FakeTexture> texture) { delivered = std::move(texture); }));
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return delivered != nullptr; }));

    EXPECT_EQ(delivered->MadeOn, std::this_thread::get_id());
    const TarvoTextureData& data = delivered->Data;
    EXPECT_EQ(data.Width, 3);
    EXPECT_EQ(data.Height, 2);
    EXPECT_EQ(data.Format, TarvoFormat::RGBA);
    EXPECT_FALSE(data.Mipmap);
    EXPECT_TRUE(data.Linear);
    EXPECT_TRUE(data.NoLongerReadable);
    // The PNG stores its top row first and the texture its bottom row first, so the delivered
    // pixels begin with 15, 25, 35, 128.
    EXPECT_EQ(data.Pixels, TarvoTest::FlipRows(c_Picture, 3, 2, 4));
}

TEST_F(TarvoAsyncExtensionTest, DamagedThumbnailsGiveNoTextureAndAWarningNeverACrash)
{
    Platform::Runtime runtime;
    TestSupport::LogCapture log;
    auto* host = Platform::GameObject::Create("thumbnails")->AddComponent<Host>();
    const std::vector<uint8_t> file = EncodePng(3, 2, PNG_FORMAT_RGBA, c_Picture);
    std::vector<uint8_t> corrupted = file;
    // Changes one byte inside the compressed image data and leaves the file's structure as it was.
    corrupted[TarvoTest::FindImageData(file) + 1] ^= 0x5A;
    std::vector<uint8_t> truncated(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    // The PNG signature is exactly 8 bytes long.
    std::vector<uint8_t> headerOnly(file.begin(), file.begin() + 8);
    const std::string text = "not a picture";
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
        const char* Reason;
    };
    const std::vector<Case> cases = {
        {"corrupted image data", corrupted, "Cannot decode the PNG image: "},
        {"cut in half", truncated, "Cannot decode the PNG image: "},
        {"the signature only", headerOnly, "Cannot decode the PNG image: "},
        {"not a PNG", std::vector<uint8_t>(text.begin(), text.end()), "Cannot decode the PNG image: Not a PNG file"},
        {"empty", {}, "Cannot decode an image from empty data"},
        {"claims a huge size", TarvoTest::WithHeaderSize(file, 16384, 16384),
         "Cannot decode the PNG image: the 16384 x 16384 picture is too large"},
    };
    // All in flight at once, as the save/load page starts them; they share the one worker.
    int delivered = 0;
    for (const Case& c : cases)
        host->StartRoutine(LoadThumbnail(c.Bytes, [&](std::shared_ptr<FakeTexture>) { ++delivered; }));
    // A failed load never calls back, so the wait is for the routines to end rather than for a
    // delivery.
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return runtime.GetWorld().Routines().Count() == 0; }));

    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), static_cast<int>(cases.size()));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << "no routine ended with an unhandled error";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // All six warnings name the same picture, so the reason is what ties one to its case.
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                                 std::string("Could not make a texture of Archive/3/Screenshot.png: ") + c.Reason));
    }
}

TEST_F(TarvoAsyncExtensionTest, OperationsOnOneImageRunInTheOrderQueuedWithoutWaitingInBetween)
{
    Platform::Runtime runtime;
    auto image = std::make_shared<TarvoProcessor>();
    // 4 × 2 RGB, bottom row first: halving averages each 2 × 2 block, clipping keeps the right one.
    TarvoAsyncExtension::LoadAsync(image, {0, 0, 0, 40, 80, 120, 100, 100, 100, 200, 200, 200,  //
                                           20, 40, 60, 60, 120, 180, 0, 0, 0, 100, 100, 100},
                                   4, 2, TarvoFormat::RGB);
    // The right-hand block averages to (100 + 200 + 0 + 100) / 4 = 100 in every channel, the left
    // one to 30, 60, 90. Clipping at x = 1 therefore leaves 100, 100, 100; any other order of the
    // steps would show in the pixels or the width.
    TarvoAsyncExtension::ResizeAsync(image, 2, 1);
    const auto clip = TarvoAsyncExtension::ClipAsync(image, 1, 0, 1, 1);
    const auto texture = TarvoAsyncExtension::GetTextureAsync(image, true, false, false, MakeFake);
    // The texture was queued last, so once it is done the clip has its result as well.
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return texture->IsDone(); }));
    EXPECT_TRUE(clip->Result());
    const TarvoTextureData& data = texture->Result()->Data;
    EXPECT_EQ(data.Width, 1);
    EXPECT_EQ(data.Format, TarvoFormat::RGB);
    EXPECT_TRUE(data.Mipmap);
    EXPECT_FALSE(data.Linear);
    EXPECT_FALSE(data.NoLongerReadable);
    EXPECT_EQ(data.Pixels, (std::vector<uint8_t>{100, 100, 100}));
}

TEST_F(TarvoAsyncExtensionTest, AnImageWithoutAFormatFailsTheTextureAndMakesNone)
{
    Platform::Runtime runtime;
    bool made = false;
    // The processor was never loaded, so it has no format to describe a texture with.
    const auto texture = TarvoAsyncExtension::GetTextureAsync(std::make_shared<TarvoProcessor>(), false, true, true,
                                                              [&](TarvoTextureData&) { return made = true; });
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return texture->IsDone(); }));
    // The error is kept in the task and comes out when the result is asked for.
    EXPECT_THROW(texture->Result(), std::out_of_range);
    EXPECT_FALSE(made);
}

TEST_F(TarvoAsyncExtensionTest, ATextureQueuedBehindPendingWorkTakesTheSizeThatWorkLeaves)
{
    Platform::Runtime runtime;
    auto image = std::make_shared<TarvoProcessor>();
    // Set on the worker and read on the main thread, hence atomic.
    std::atomic<bool> resizeHeld{false};
    TarvoTest::WorkerHooks hooks;
    hooks.BeforeOperation = [&](const TarvoAsyncWorker::TarvoAsyncOperation& operation) {
        if (operation.OperationType == TarvoAsyncOperationType::Resize) {
            // Raised before the wait, so the main thread can tell that the load is finished and
            // the resize has been reached but not run.
            resizeHeld = true;
            m_Release.Wait();
        }
    };
    TarvoTest::SetWorkerHooks(hooks);

    // Nothing waited for: the load has run and the resize is held when the texture is asked for,
    // so the image the main thread could see is 2 x 1 and the one the copy meets is 4 x 2.
    TarvoAsyncExtension::LoadAsync(image, {10, 20, 30, 50, 60, 70}, 2, 1, TarvoFormat::RGB);
    const auto grow = TarvoAsyncExtension::ResizeAsync(image, 4, 2);
    ASSERT_TRUE(Eventually([&] { return resizeHeld.load(); }));
    // Queued while the resize is still held; opening the gate any earlier could let the resize
    // finish first and prove nothing.
    const auto texture = TarvoAsyncExtension::GetTextureAsync(image, false, true, true, MakeFake);
    m_Release.Open();
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return texture->IsDone(); }));
    EXPECT_TRUE(grow->Result());
    const TarvoTextureData& data = texture->Result()->Data;
    EXPECT_EQ(data.Width, 4);
    EXPECT_EQ(data.Height, 2);
    EXPECT_EQ(data.Format, TarvoFormat::RGB);
    ASSERT_EQ(data.Pixels.size(), 4u * 2u * 3u) << "the texture holds exactly the pixels it describes";
    // The first pixel lies in the corner, where enlarging keeps the left pixel's colour.
    EXPECT_EQ(std::vector<uint8_t>(data.Pixels.begin(), data.Pixels.begin() + 3), (std::vector<uint8_t>{10, 20, 30}));
}

TEST_F(TarvoAsyncExtensionTest, AskingWhetherATextureIsDoneNeverUploadsTheUploadRunsInAFrame)
{
    Platform::Runtime runtime;
    auto image = std::make_shared<TarvoProcessor>();
    TarvoAsyncExtension::LoadAsync(image, {1, 2, 3}, 1, 1, TarvoFormat::RGB);
    // Counts the maker's calls, which stand for uploads.
    int made = 0;
    const auto texture = TarvoAsyncExtension::GetTextureAsync(image, false, true, true, [&](TarvoTextureData& data) {
        ++made;
        return MakeFake(data);
    });
    // With the worker idle, all that remains is the step on the main thread, and no frame has run
    // yet to carry it out.
    ASSERT_TRUE(TarvoTest::WorkerIsIdle()) << "the copy has run";
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(texture->IsDone());
    EXPECT_EQ(made, 0) << "a query has no side effect";

    // A single frame is enough to make the texture, and it is made once.
    runtime.RunFrame(1.0 / 60.0);
    ASSERT_TRUE(texture->IsDone());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(texture->Result()->MadeOn, std::this_thread::get_id());
    EXPECT_EQ(texture->Result()->Data.Pixels, (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(TarvoAsyncExtensionTest, ATexturesPixelsAreCopiedWhenQueuedAndOnlyRgbOrRgbaTexturesAreTaken)
{
    Platform::Runtime runtime;
    Platform::Texture2D source(2, 1, Platform::TextureFormat::RGB24);
    const std::vector<uint8_t> pixels = {10, 20, 30, 40, 50, 60};
    source.LoadRawTextureData(pixels);
    auto image = std::make_shared<TarvoProcessor>();
    const auto load = TarvoAsyncExtension::LoadAsync(image, source);
    // Overwrites the source with zeros straight after queueing. The original pixels can still come
    // out at the end only if LoadAsync took its own copy before returning.
    source.LoadRawTextureData(std::vector<uint8_t>(6, 0));  // changed before the worker may have run
    const auto texture = TarvoAsyncExtension::GetTextureAsync(image, false, true, true, MakeFake);
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return texture->IsDone(); }));
    EXPECT_TRUE(load->Result());
    const TarvoTextureData& data = texture->Result()->Data;
    EXPECT_EQ(data.Width, 2);
    EXPECT_EQ(data.Height, 1);
    EXPECT_EQ(data.Format, TarvoFormat::RGB);
    EXPECT_EQ(data.Pixels, pixels);

    Platform::Texture2D mask(2, 1, Platform::TextureFormat::R8);
    const auto refused = TarvoAsyncExtension::LoadAsync(image, mask);
    // The refusal is known at once, without a frame or the worker, and the error waits in the task
    // like any other.
    ASSERT_TRUE(refused->IsDone());
    EXPECT_THROW(refused->Result(), std::out_of_range);
    EXPECT_EQ(TarvoAsyncWorker::QueuedCount(), 0u) << "nothing queued for a refused texture";
}
