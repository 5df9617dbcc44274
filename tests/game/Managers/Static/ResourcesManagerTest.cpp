/*
 * Exercises the sprite cache and load queue of ResourcesManager on real PNG files written into a
 * package folder and on a render device that records its calls. A test announces or requests
 * paths, then drives background loading by raising the update event, because the queue moves only
 * with frames. Results are read back from the sprites, the loading and waiting lists, the warnings
 * in the log and the recorded uploads. The manager's state is static, so the fixture resets it
 * around each test. Loads finish in real time, so waiting loops poll against a ten-second
 * deadline.
 */
#include "game/Managers/Static/ResourcesManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Json/Dictionary.h"
#include "platform/Render/Png.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture.h"
#include "tarvo/TestPng.h"

using namespace Oskelt;
using Platform::LogLevel;

namespace {

// Ties the static manager to one test's device, package folder and log. Tests tell pictures apart
// by their width, which the sprite's texture and the recorded upload both show.
class Resources : public ServicesTest::ServicesFixture {
protected:
    // Device and Store are already built when this body runs, so their addresses can be handed
    // out. Reset drops what an earlier test left before the new store is set.
    Resources()
    {
        Platform::IRenderDevice::SetCurrent(&Device);
        ResourcesManager::Reset();
        ResourcesManager::UseAssetStore(&Store);
    }
    // The body runs before the members are destroyed, so the manager lets go of its sprites while
    // Device and Store still exist and Device is still current. Clearing the current device last
    // keeps the global pointer from dangling.
    ~Resources() override
    {
        ResourcesManager::Reset();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    // A picture `width` pixels wide and 1 high, so that a sprite tells which file it came from.
    void AddPicture(const std::string& path, int width)
    {
        // One row of four bytes per pixel: width 3 gives 12 bytes, all 200.
        const std::vector<uint8_t> pixels(static_cast<size_t>(width) * 4, 200);
        const auto bytes = Platform::Png::Encode(width, 1, 4, pixels);
        ServicesTest::WriteFile(Package() / (path + ".png"), std::string(bytes.begin(), bytes.end()));
    }
    // Writes the bytes unchanged under a .png name, so that a test can supply content that does
    // not decode.
    void AddFile(const std::string& path, const std::string& bytes)
    {
        ServicesTest::WriteFile(Package() / (path + ".png"), bytes);
    }
    std::filesystem::path Package() const { return Folder.Root / "package"; }

    // One raise stands for one frame. The queue starts and collects loads in answer to it, so an
    // announced path stays waiting until the first call.
    static void Frame() { AppEventFunctionCallback::UpdateEvent.Raise(); }
    // Runs frames until nothing waits or loads any more.
    static void FramesUntilIdle()
    {
        // The loads run on real time, hence the deadline and the short sleep between frames. A
        // failed ASSERT leaves only this helper; the calling test goes on after it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Both lists must be empty. While PreloadSpritesFirst holds the queue, waiting paths do
        // not drain, so call ResumeQueue before this or it runs into the deadline.
        while (!ResourcesManager::LoadingPaths().empty() || !ResourcesManager::WaitingPaths().empty()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the load queue never emptied";
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Compares the whole message, not a part of it, so a change to the wording in the manager must
    // be repeated here. Each comparison adds 0 or 1.
    int Warnings(const std::string& path) const
    {
        int count = 0;
        for (const auto& entry : Log.Entries)
            count += entry.Level == LogLevel::Warning && entry.Message == "加载 " + path + " 失败";
        return count;
    }

    // Uploads of textures `width` pixels wide so far.
    int Uploads(int width) const
    {
        // Only the width is compared, so pictures of the same width are counted together: two
        // different ones 60 pixels wide give 2.
        int count = 0;
        for (const auto& call : Device.Calls)
            count += call.Kind == Platform::RecordedCallKind::UploadTexture && call.Size.x == width;
        return count;
    }

    Platform::RecordingRenderDevice Device;  // before the store: its textures go first
    // Searches the same folder that Package() names. Folder comes from the base class and is
    // therefore ready when this initialiser reads it.
    Platform::AssetStore Store{std::vector<std::filesystem::path>{Folder.Root / "package"}};
};

using Paths = std::vector<std::string>;

// Checks the limit of four loads and the announcement order after every frame, not just at the
// end, because loads may finish in any order in between.
TEST_F(Resources, AnnouncedPicturesLoadFourAtATimeInAnnouncementOrder)
{
    Paths paths;
    for (int i = 0; i < 10; ++i) {
        paths.push_back("Image/图" + std::to_string(i));
        // Widths run from 1 to 10, so a sprite that came from the wrong file is noticed below.
        AddPicture(paths.back(), i + 1);
        ResourcesManager::PreloadSprite(paths.back());
    }
    EXPECT_TRUE(ResourcesManager::LoadingPaths().empty());  // nothing starts before the next frame

    Frame();
    // The first frame takes four from the front: 图0 to 图3 are loading, 图4 to 图9 still wait.
    EXPECT_EQ(ResourcesManager::LoadingPaths(), Paths(paths.begin(), paths.begin() + 4));
    EXPECT_EQ(ResourcesManager::WaitingPaths(), Paths(paths.begin() + 4, paths.end()));

    // Every later frame: at most four in flight, and what has started is always a prefix of the
    // announcements (finished ones cached, the rest in flight).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ResourcesManager::WaitingPaths().empty() || !ResourcesManager::LoadingPaths().empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
        const Paths loading = ResourcesManager::LoadingPaths();
        ASSERT_LE(loading.size(), 4u);
        // A path that no longer waits has started. With 6 of 10 waiting, 4 have started, so
        // indexes 0 to 3 must be in flight or cached and 4 to 9 must be neither.
        const size_t started = paths.size() - ResourcesManager::WaitingPaths().size();
        for (size_t i = 0; i < paths.size(); ++i) {
            const bool inFlight = std::find(loading.begin(), loading.end(), paths[i]) != loading.end();
            // Comparing the two truth values checks both directions: a started path must not get
            // lost, and a later one must not overtake.
            ASSERT_EQ(i < started, inFlight || ResourcesManager::IsCached(paths[i])) << paths[i];
        }
    }
    for (int i = 0; i < 10; ++i) {
        const auto sprite = ResourcesManager::GetSprite(paths[i]);
        ASSERT_NE(sprite, nullptr) << paths[i];
        EXPECT_EQ(sprite->GetTexture()->Width(), i + 1);
        EXPECT_EQ(sprite->Name, paths[i]);
    }
    EXPECT_EQ(Log.Count(LogLevel::Warning), 0);
}

// Follows two paths through each state in which a request or a repeated announcement can find
// them: waiting, in flight and cached.
TEST_F(Resources, GetSpriteOfAWaitingPathLoadsItAtOnceAndAnAnnouncementIsQueuedOnce)
{
    AddPicture("Image/a", 3);
    AddPicture("Image/b", 5);
    ResourcesManager::PreloadSprite("Image/a");
    ResourcesManager::PreloadSprite("Image/b");
    ResourcesManager::PreloadSprite("Image/a");  // announced again: keeps its place
    EXPECT_EQ(ResourcesManager::WaitingPaths(), (Paths{"Image/a", "Image/b"}));

    // The request does not wait for a frame. It loads the picture in the call and takes the path
    // out of the queue, so a later frame does not load it again.
    const auto sprite = ResourcesManager::GetSprite("Image/a");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 3);
    EXPECT_EQ(ResourcesManager::WaitingPaths(), (Paths{"Image/b"}));
    EXPECT_EQ(ResourcesManager::GetSprite("Image/a"), sprite);  // from the cache now

    ResourcesManager::PreloadSprite("Image/a");  // cached: nothing is queued
    Frame();
    ResourcesManager::PreloadSprite("Image/b");  // in flight: nothing is queued
    // Whether b has come in by now depends on timing, so both outcomes are allowed: cached with
    // both lists empty, or not cached and listed exactly once. A total of 2 would mean that the
    // announcement was queued again.
    EXPECT_EQ(ResourcesManager::LoadingPaths().size() + ResourcesManager::WaitingPaths().size(),
              ResourcesManager::IsCached("Image/b") ? 0u : 1u);
    FramesUntilIdle();
    EXPECT_EQ(ResourcesManager::GetSprite("Image/b")->GetTexture()->Width(), 5);
    EXPECT_EQ(ResourcesManager::GetSprite("Image/a")->GetTexture()->Width(), 3);
    // One upload for each width shows that neither the direct request nor the repeated
    // announcements decoded a picture twice.
    EXPECT_EQ(Uploads(3), 1);
    EXPECT_EQ(Uploads(5), 1);
}

// Covers a direct request overtaking a background load of the same path, for a picture that exists
// and for one that does not.
TEST_F(Resources, GetSpriteOfAPathInFlightAnswersWithThatLoadAndKeepsItsAnswer)
{
    AddPicture("Image/a", 3);
    ResourcesManager::PreloadSprite("Image/a");
    ResourcesManager::PreloadSprite("Image/missing");
    Frame();
    // The missing file is listed too: a path is not checked when it is announced, and its failure
    // shows only when the load is settled.
    ASSERT_EQ(ResourcesManager::LoadingPaths(), (Paths{"Image/a", "Image/missing"}));

    const auto sprite = ResourcesManager::GetSprite("Image/a");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(ResourcesManager::GetSprite("Image/missing"), nullptr);
    // Both requests settled their loads, so nothing is left in flight although no further frame
    // has run.
    EXPECT_TRUE(ResourcesManager::LoadingPaths().empty());
    // The pause and the five frames give a late background result the chance to arrive. Without
    // them the checks below could pass before it had.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < 5; ++i)
        Frame();
    // No load replaces the answers: the shown picture stays the cached one, decoded once.
    EXPECT_EQ(ResourcesManager::GetSprite("Image/a"), sprite);
    EXPECT_EQ(Warnings("Image/missing"), 1);
    EXPECT_EQ(Uploads(3), 1);
}

TEST_F(Resources, PathsWantedFirstStartAtOnceAndHoldTheQueueUntilItResumes)
{
    // All eight pictures are 2 pixels wide, so Uploads(2) at the end counts the loads of the whole
    // test.
    for (const char* path : {"Image/a", "Image/b", "Image/c", "Image/d", "Image/v", "Image/w", "Image/x", "Image/y"})
        AddPicture(path, 2);
    for (const char* path : {"Image/a", "Image/b", "Image/c"})
        ResourcesManager::PreloadSprite(path);
    // Puts d into the cache beforehand, so that the list below contains one path with nothing left
    // to load.
    ASSERT_NE(ResourcesManager::GetSprite("Image/d"), nullptr);

    // Started now, past the four in flight: a cached path is skipped, a waiting one leaves the
    // queue, a path named twice loads once.
    ResourcesManager::PreloadSpritesFirst({"Image/c", "Image/d", "Image/v", "Image/w", "Image/x", "Image/y", "Image/c"});
    // Of the seven names, c is pulled out of the queue, d is skipped as cached, v, w, x and y are
    // new, and the second c adds nothing. That leaves five in flight, one more than the queue
    // itself would start.
    EXPECT_EQ(ResourcesManager::LoadingPaths(), (Paths{"Image/c", "Image/v", "Image/w", "Image/x", "Image/y"}));
    EXPECT_EQ(ResourcesManager::WaitingPaths(), (Paths{"Image/a", "Image/b"}));
    ResourcesManager::PreloadSpritesFirst({"Image/v"});  // in flight: not started again
    EXPECT_EQ(ResourcesManager::LoadingPaths().size(), 5u);

    // They come in; nothing else starts, even once they are all in, until the queue resumes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Watches only the loading list: a and b keep waiting while the queue is held, so
    // FramesUntilIdle would never finish here.
    while (!ResourcesManager::LoadingPaths().empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    // One more frame with nothing in flight: free places alone must not restart the queue.
    Frame();
    EXPECT_EQ(ResourcesManager::WaitingPaths(), (Paths{"Image/a", "Image/b"}));
    for (const char* path : {"Image/c", "Image/v", "Image/w", "Image/x", "Image/y"})
        EXPECT_TRUE(ResourcesManager::IsCached(path)) << path;
    ResourcesManager::ResumeQueue();
    Frame();
    // Two paths fit within the limit of four, so a single frame starts both.
    EXPECT_TRUE(ResourcesManager::WaitingPaths().empty());
    FramesUntilIdle();
    EXPECT_TRUE(ResourcesManager::IsCached("Image/a"));
    // Eight pictures, one upload each, however often their paths were named.
    EXPECT_EQ(Uploads(2), 8);
}

// Runs the same five bad paths through the direct and the background route. Both must leave a
// remembered miss and one warning per path, so that a picture asked for again and again does not
// fill the log.
TEST_F(Resources, MissingAndDamagedPicturesAreCachedMissesWithOneWarning)
{
    // Starts with the correct PNG signature, so the damage shows only to code that reads past it.
    AddFile("Image/damaged", "\x89PNG\r\n\x1a\nnot really a picture");
    // 64 bytes are 4 x 4 pixels of 4 bytes. The encoded file is then cut in half, which leaves a
    // valid beginning and a missing end.
    AddFile("Image/truncated", [] {
        const auto bytes = Platform::Png::Encode(4, 4, 4, std::vector<uint8_t>(64, 90));
        return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    }());
    AddFile("Image/huge", [] {
        // A header claiming 16384 x 16384 pixels (1 GiB decoded): refused before anything is allocated.
        const auto bytes = TarvoTest::WithHeaderSize(Platform::Png::Encode(4, 4, 4, std::vector<uint8_t>(64, 90)),
                                                     16384, 16384);
        return std::string(bytes.begin(), bytes.end());
    }());
    // The last path climbs out of the folder that holds the pictures and has to end as an ordinary
    // miss, like an absent file.
    const Paths misses = {"Image/missing", "Image/damaged", "Image/truncated", "Image/huge", "../outside"};
    for (const bool background : {false, true}) {
        // Without clearing both, the second round would find the misses of the first in the cache
        // and its warnings in the log.
        ResourcesManager::ClearCache();
        Log.Entries.clear();
        for (const std::string& path : misses) {
            if (background)
                ResourcesManager::PreloadSprite(path);
            else
                EXPECT_EQ(ResourcesManager::GetSprite(path), nullptr) << path;
        }
        // Returns at once in the first round, where nothing was announced; in the second it lets
        // the queue work through all five.
        FramesUntilIdle();
        for (const std::string& path : misses) {
            // IsCached means that the answer is known, not that there is a picture: it is true
            // here while GetSprite gives null.
            EXPECT_TRUE(ResourcesManager::IsCached(path)) << path;
            EXPECT_EQ(ResourcesManager::GetSprite(path), nullptr) << path;
            EXPECT_EQ(ResourcesManager::GetSprite(path), nullptr) << path;
            ResourcesManager::PreloadSprite(path);  // a cached miss queues nothing
            EXPECT_EQ(Warnings(path), 1) << path << (background ? " (background)" : " (at once)");
        }
        EXPECT_TRUE(ResourcesManager::WaitingPaths().empty());
        EXPECT_EQ(Log.Count(LogLevel::Error), 0);
    }
    // Clearing forgets the misses: the next request looks again.
    ResourcesManager::ClearCache();
    // The file is created only after the miss was remembered, so a sprite here proves that the
    // folder was searched again.
    AddPicture("Image/missing", 2);
    ASSERT_NE(ResourcesManager::GetSprite("Image/missing"), nullptr);
}

// Background pictures are stored with three fifths of their pixels but keep their size in units,
// so a scene laid out for the full picture still fits. The companion whose name ends in _Blend is
// left out of this.
TEST_F(Resources, ABackGroundIsReducedToThreeFifthsMeasuringAsBeforeAndItsCompanionIsKeptWhole)
{
    AddPicture("BackGround/教室/早", 100);
    AddPicture("BackGround/教室/晚", 100);
    AddPicture("BackGround/教室/早_Blend", 10);
    // Only this one is announced; the other is first requested inside the loop, so both routes go
    // through the same checks.
    ResourcesManager::PreloadSprite("BackGround/教室/晚");
    FramesUntilIdle();
    for (const std::string path : {"BackGround/教室/早", "BackGround/教室/晚"}) {  // at once, in the background
        const auto picture = ResourcesManager::GetSprite(path);
        ASSERT_NE(picture, nullptr) << path;
        // 100 x 3 / 5 = 60. The height of 1 cannot shrink further and stays 1.
        EXPECT_EQ(picture->GetTexture()->Width(), 60);
        EXPECT_EQ(picture->GetTexture()->Height(), 1);
        EXPECT_FLOAT_EQ(picture->Size().x, 1.0f);  // 100 pixels wide at 100 per unit, as the file
        EXPECT_EQ(picture->Name, path);
    }
    // Reduced like the others it would be 6 pixels wide.
    EXPECT_EQ(ResourcesManager::GetSprite("BackGround/教室/早_Blend")->GetTexture()->Width(), 10);
    // The full-size pictures never reached the device, and the package holds only what is shown.
    EXPECT_EQ(Uploads(100), 0);
    EXPECT_EQ(Uploads(60), 2);
    // Three entries: the two reduced pictures and the companion. A full-size original kept beside
    // its reduced copy would raise the count.
    EXPECT_EQ(Store.CachedCount(), 3u);
}

// Pins down which paths count as a simple character's pose, using pictures that are all 100 pixels
// wide.
TEST_F(Resources, ASimpleCharactersPoseIsReducedLikeABackGroundAndOtherPicturesAreKeptWhole)
{
    struct Case {
        const char* Path;
        int Width;
    };
    // Only Character, one folder and then the file name is reduced. One folder more, one fewer, or
    // another first folder at the same depth keeps all 100 pixels.
    const Case cases[] = {{"Character/Corvel/普通", 60},
                          {"Character/Corvel/Eyes/睁眼", 100},  // a layered character's layer
                          {"Image/举范文/01", 100},
                          {"Avatar/Corvel", 100},
                          {"Character/普通", 100}};
    for (const Case& c : cases) {
        AddPicture(c.Path, 100);
        const auto picture = ResourcesManager::GetSprite(c.Path);
        ASSERT_NE(picture, nullptr) << c.Path;
        EXPECT_EQ(picture->GetTexture()->Width(), c.Width) << c.Path;
        // Holds for reduced and whole pictures alike, so a caller can place either without knowing
        // which it got.
        EXPECT_FLOAT_EQ(picture->Size().x, 1.0f) << c.Path;
    }
}

// A texture belongs to the device it was uploaded to, so a cached sprite is only an answer while
// that device is the current one.
TEST_F(Resources, PicturesOfAnEarlierRenderDeviceAreLoadedAnewOnTheCurrentOne)
{
    AddPicture("Image/a", 3);
    const auto first = ResourcesManager::GetSprite("Image/a");
    ASSERT_NE(first, nullptr);
    {
        Platform::RecordingRenderDevice other;
        Platform::IRenderDevice::SetCurrent(&other);
        const auto second = ResourcesManager::GetSprite("Image/a");
        ASSERT_NE(second, nullptr);
        // `first` is still held here, so its address cannot have been reused and a different
        // pointer really means a new sprite.
        EXPECT_NE(second, first);
        EXPECT_TRUE(second->GetTexture()->HasStorage());
        EXPECT_EQ(other.Count(Platform::RecordedCallKind::UploadTexture), 1);
        EXPECT_EQ(ResourcesManager::GetSprite("Image/a"), second);  // cached again, for this device
    }
    // The device went away: back on the first one, the picture is loaded for it once more.
    Platform::IRenderDevice::SetCurrent(&Device);
    const auto third = ResourcesManager::GetSprite("Image/a");
    EXPECT_TRUE(third->GetTexture()->HasStorage());
    // Device saw the first and the third load; the one in between was recorded by `other`.
    EXPECT_EQ(Uploads(3), 2);
    // Loading anew replaces the store's entry for the path, so entries do not pile up with each
    // change of device.
    EXPECT_EQ(Store.CachedCount(), 1u);
}

// Clearing must drop unfinished loads as well as finished sprites, or a late result would refill
// the cache just emptied.
TEST_F(Resources, ClearCacheAbandonsLoadsInFlightAndUnloadsUnusedPictures)
{
    AddPicture("Avatar/a", 2);
    AddPicture("Avatar/b", 4);
    ResourcesManager::PreloadSprite("Avatar/a");
    ResourcesManager::PreloadSprite("Avatar/b");
    Frame();
    ASSERT_EQ(ResourcesManager::LoadingPaths().size(), 2u);

    ResourcesManager::ClearCache();
    EXPECT_TRUE(ResourcesManager::LoadingPaths().empty());
    // Gives the abandoned loads time to finish, then runs frames in which their results could be
    // picked up.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_FALSE(ResourcesManager::IsCached("Avatar/a"));
    EXPECT_FALSE(ResourcesManager::IsCached("Avatar/b"));

    // Loaded anew on demand; once the cache lets go, so does the package.
    EXPECT_EQ(ResourcesManager::GetSprite("Avatar/b")->GetTexture()->Width(), 4);
    // The sprite returned above was a temporary and is gone by now, so the cache alone keeps the
    // picture loaded.
    EXPECT_EQ(Store.CachedCount(), 1u);
    ResourcesManager::ClearCache();
    EXPECT_EQ(Store.CachedCount(), 0u);
}

// No frame is raised in this test, so the announced paths stay in the waiting list in order, and
// no picture files are needed.
TEST_F(Resources, CharacterPosesAnnounceTheirPictures)
{
    auto layered = std::make_shared<CharacterData>();
    layered->ID = "Serrin";
    layered->CharacterType = CharacterType::Layered;
    auto pose = std::make_shared<LayeredCharacterPoseData>();
    pose->PoseName = "开心";
    for (const auto& [layer, file] : {std::pair{"身体", "校服"}, std::pair{"表情", ""}, std::pair{"眉毛", "扬"}}) {
        PoseLayerData data;
        data.LayerName = layer;
        data.FileName = file;
        pose->Layers.push_back(data);
    }
    // The pose table is optional and starts out empty; it has to be created before Set can be
    // called through it.
    layered->LayeredCharacterPose.emplace();
    layered->LayeredCharacterPose->Set("开心", pose);
    // Both names share one pose object. The alias is announced below, and the paths come from the
    // layers, not from the pose's name.
    layered->LayeredCharacterPose->Set("笑", pose);  // an alias

    auto simple = std::make_shared<CharacterData>();
    simple->ID = "Corvel";
    simple->CharacterType = CharacterType::Simple;
    simple->SimpleCharacterPose.emplace();
    // The key and the file name differ on purpose: the announced path ends in Corvel_普通, not in
    // 普通.
    simple->SimpleCharacterPose->Set("普通", std::make_shared<SimpleCharacterPoseData>(
                                                  SimpleCharacterPoseData{"普通", {}, "Corvel_普通"}));
    // A copy with only the type changed, so it has the same ID and the same pose table as the
    // simple character.
    auto live2D = std::make_shared<CharacterData>(*simple);
    live2D->CharacterType = CharacterType::Live2D;

    ResourcesManager::PreloadCharacterPose(layered, "笑");
    ResourcesManager::PreloadCharacterPose(simple, "普通");
    ResourcesManager::PreloadCharacterPose(live2D, "普通");
    ResourcesManager::PreloadCharacterPose(nullptr, "普通");
    // A layer gives Character/ID/layer/file and a simple pose gives Character/ID/file. The Live2D
    // copy and the null character add nothing to the list.
    EXPECT_EQ(ResourcesManager::WaitingPaths(),
              (Paths{"Character/Serrin/身体/校服", "Character/Serrin/眉毛/扬", "Character/Corvel/Corvel_普通"}));

    // An unknown pose name is an error for both kinds of character, and the failed calls leave the
    // queue at its three entries.
    EXPECT_THROW(ResourcesManager::PreloadCharacterPose(layered, "哭"), Platform::KeyNotFoundError);
    EXPECT_THROW(ResourcesManager::PreloadCharacterPose(simple, "哭"), Platform::KeyNotFoundError);
    EXPECT_EQ(ResourcesManager::WaitingPaths().size(), 3u);
}

}  // namespace
