// Image operations as tasks awaited from the main thread, the way the thumbnail loader uses them.

#include "game/Plugins/Tarvo/Runtime/TarvoAsyncExtension.h"
#include "game/Plugins/Tarvo/Runtime/TarvoAsyncWorker.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "Support/LogCapture.h"
#include "tarvo/TestPng.h"
#include "WorkerTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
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
    std::thread::id MadeOn;
};

// Moves the pixels out of the argument, so the caller's data is spent once the maker returns. The
// thread id is taken inside the maker because the tests check where the maker runs, not where its
// result is read.
std::shared_ptr<FakeTexture> MakeFake(TarvoTextureData& data)
{
    auto texture = std::make_shared<FakeTexture>();
    texture->Data = std::move(data);
    texture->MadeOn = std::this_thread::get_id();
    return texture;
}

// Adds nothing to the component. It exists because a routine is started on a component.
class Host : public Platform::Component {};

// The thumbnail loader's steps: decode on the worker, then make the texture on the main thread.
Platform::Routine LoadThumbnail(std::vector<uint8_t> file, std::function<void(std::shared_ptr<FakeTexture>)> callback)
{
    auto image = std::make_shared<TarvoProcessor>();
    // The file is a by-value parameter, so it lives in the coroutine's own frame and survives the
    // suspension below, even when the caller passed a temporary.
    auto load = TarvoAsyncExtension::LoadAsync(image, std::move(file));
    co_await Platform::WaitFor(load);
    // Called for its exception, not its value: a failed decode is rethrown here and ends the
    // routine before a texture is asked for. The load also has to be finished by now, because
    // GetTextureAsync looks at the image's format and size when it is called.
    load->Result();
    auto texture = TarvoAsyncExtension::GetTextureAsync(image, false, true, true, MakeFake);
    co_await Platform::WaitFor(texture);
    callback(texture->Result());
}

// Runs frames until `done` holds (bounded by the test patience).
bool RunFramesUntil(Platform::Runtime& runtime, const std::function<bool()>& done)
{
    // Each poll runs one frame and then tests the condition, so at least one frame runs even if
    // the condition already holds. The routines advance through these frames.
    return Eventually([&] {
        runtime.RunFrame(1.0 / 60.0);
        return done();
    });
}

class TarvoAsyncExtensionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The hooks are static and outlive a test, so they are replaced only while the worker is
        // idle and cannot be calling one.
        ASSERT_TRUE(TarvoTest::WorkerIsIdle());
        TarvoAsyncWorker::SetTestHooks({});
    }
    void TearDown() override
    {
        // Opened before waiting for the worker: a test that stops early may leave an operation
        // blocked on this gate, and the worker would then not become idle.
        m_Release.Open();
        EXPECT_TRUE(TarvoTest::WorkerIsIdle());
        TarvoAsyncWorker::SetTestHooks({});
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
    // Reaching this point only shows that the callback ran; the checks below compare the thread
    // and the data it was handed.
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return delivered != nullptr; }));

    EXPECT_EQ(delivered->MadeOn, std::this_thread::get_id());
    const TarvoTextureData& data = delivered->Data;
    EXPECT_EQ(data.Width, 3);
    EXPECT_EQ(data.Height, 2);
    EXPECT_EQ(data.Format, TarvoFormat::RGBA);
    // The three flags are the ones LoadThumbnail passes, in the order mipmap, linear, no longer
    // readable.
    EXPECT_FALSE(data.Mipmap);
    EXPECT_TRUE(data.Linear);
    EXPECT_TRUE(data.NoLongerReadable);
    // Upright means that the rows are swapped as wholes: the stored second row, starting 15, 25,
    // 35, 128, now comes first, and the bytes within a row keep their order.
    EXPECT_EQ(data.Pixels, TarvoTest::FlipRows(c_Picture, 3, 2, 4));
}

TEST_F(TarvoAsyncExtensionTest, ADamagedThumbnailEndsTheLoadWithTheLibrarysMessage)
{
    Platform::Runtime runtime;
    TestSupport::LogCapture log;
    auto* host = Platform::GameObject::Create("thumbnail")->AddComponent<Host>();
    std::vector<uint8_t> file = EncodePng(3, 2, PNG_FORMAT_RGBA, c_Picture);
    // XOR with a value other than 0 is certain to change the byte.
    file[TarvoTest::FindImageData(file) + 1] ^= 0x5A;
    bool called = false;
    host->StartRoutine(LoadThumbnail(file, [&](std::shared_ptr<FakeTexture>) { called = true; }));
    // Waits for the routine to be gone rather than for the callback, which is not called on a
    // failed load. The exception that ended the routine shows up as the logged error.
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return runtime.GetWorld().Routines().Count() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Cannot decode the PNG image: "));
}

TEST_F(TarvoAsyncExtensionTest, OperationsOnOneImageRunInTheOrderQueuedWithoutWaitingInBetween)
{
    auto image = std::make_shared<TarvoProcessor>();
    // 4 × 2 RGB, bottom row first: halving averages each 2 × 2 block, clipping keeps the right one.
    TarvoAsyncExtension::LoadAsync(image, {0, 0, 0, 40, 80, 120, 100, 100, 100, 200, 200, 200,  //
                                           20, 40, 60, 60, 120, 180, 0, 0, 0, 100, 100, 100},
                                   4, 2, TarvoFormat::RGB);
    // The left block averages to (30, 60, 90) and the right one to (100, 100, 100), for example
    // (100 + 200 + 0 + 100) / 4. Clipping at x = 1 then keeps the right pixel. Had the clip run
    // first, it would have kept (40, 80, 120) and the resize would have left an image 2 wide.
    TarvoAsyncExtension::ResizeAsync(image, 2, 1);
    const auto clip = TarvoAsyncExtension::ClipAsync(image, 1, 0, 1, 1);
    // Waiting for the last operation is enough, since the earlier ones on this image run before
    // it.
    ASSERT_TRUE(Eventually([&] { return clip->IsDone(); }));
    EXPECT_TRUE(clip->Result());

    const auto texture = TarvoAsyncExtension::GetTextureAsync(image, true, false, false, MakeFake);
    ASSERT_TRUE(Eventually([&] { return texture->IsDone(); }));
    const TarvoTextureData& data = texture->Result()->Data;
    EXPECT_EQ(data.Width, 1);
    EXPECT_EQ(data.Format, TarvoFormat::RGB);
    EXPECT_TRUE(data.Mipmap);
    EXPECT_FALSE(data.Linear);
    EXPECT_FALSE(data.NoLongerReadable);
    EXPECT_EQ(data.Pixels, (std::vector<uint8_t>{100, 100, 100}));
}

TEST_F(TarvoAsyncExtensionTest, AnImageWithoutAFormatFailsBeforeAnythingIsQueued)
{
    // Atomic because the hook may run on the worker's thread while the test reads the count.
    std::atomic<int> starts{0};
    TarvoAsyncWorker::TestHooks hooks;
    hooks.WorkerStarted = [&] { ++starts; };
    TarvoAsyncWorker::SetTestHooks(hooks);
    bool made = false;
    // The processor has loaded nothing and so has no format. The error does not leave this call;
    // it is kept in the returned task and thrown by Result(). The maker returns a bool here, so
    // the result type follows the maker.
    const auto texture = TarvoAsyncExtension::GetTextureAsync(std::make_shared<TarvoProcessor>(), false, true, true,
                                                              [&](TarvoTextureData&) { return made = true; });
    EXPECT_TRUE(texture->IsDone()) << "failed at once";
    EXPECT_THROW(texture->Result(), std::out_of_range);
    EXPECT_FALSE(made);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(TarvoAsyncWorker::IsWorkerRunning());
    EXPECT_EQ(TarvoAsyncWorker::QueuedCount(), 0u);
}

TEST_F(TarvoAsyncExtensionTest, ACopyIntoATextureMadeBeforeTheImageGrewIsRefusedNotOverrun)
{
    auto image = std::make_shared<TarvoProcessor>();
    image->Load(std::vector<uint8_t>{1, 2, 3, 4, 5, 6}, 2, 1, TarvoFormat::RGB);
    TarvoAsyncWorker::TestHooks hooks;
    // Holds back only the resize; other operations pass the gate.
    hooks.BeforeOperation = [this](const TarvoAsyncWorker::TarvoAsyncOperation& operation) {
        if (operation.OperationType == TarvoAsyncOperationType::Resize)
            m_Release.Wait();
    };
    TarvoAsyncWorker::SetTestHooks(hooks);

    const auto grow = TarvoAsyncExtension::ResizeAsync(image, 8, 8);
    bool made = false;
    // Made for the 2 × 1 image while the resize is still pending.
    const auto texture = TarvoAsyncExtension::GetTextureAsync(image, false, true, true, [&](TarvoTextureData&) {
        return made = true;
    });
    // Opened only after the texture was requested, which fixes the order: sized for 2 x 1 x 3 = 6
    // bytes, then grown to 8 x 8 x 3 = 192 bytes, then copied.
    m_Release.Open();
    ASSERT_TRUE(Eventually([&] { return texture->IsDone(); }));
    EXPECT_TRUE(grow->Result());
    EXPECT_FALSE(made);
    try {
        texture->Result();
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "the copy ran";
    } catch (const std::logic_error& error) {
        // The message is compared as well because std::out_of_range, the error for a missing
        // format, is a std::logic_error too.
        EXPECT_NE(std::string(error.what()).find("The image became 8 x 8"), std::string::npos) << error.what();
    }
}
