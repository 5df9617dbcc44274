/*
 * Exercises AssetStore against real files in two temporary root folders: finding files by kind and
 * path, caching, background loads, listings and raw file reads. A test writes files, builds a
 * store over the roots, registers a loader for Note and then loads through it. Background requests
 * take a worker step and, for two-step loaders, a finishing step on the thread that polls or
 * waits, so a request must be polled or waited for before its result is read. Loads counts the
 * loader calls, which tells a cached asset from one that was loaded again.
 */
#include "platform/Assets/AssetStore.h"
#include "platform/Assets/BackgroundWorker.h"
#include "platform/Assets/ContainedPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace Platform;
namespace fs = std::filesystem;

namespace {

struct Note {
    std::string Text;
};

class AssetStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "oskelt-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        First = m_Folder / "first";
        Second = m_Folder / "second";
        fs::create_directories(First);
        fs::create_directories(Second);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    // Creates the folders above the file as needed, and writes in binary so that byte-order marks
    // and zero bytes arrive on disk unchanged.
    static void Write(const fs::path& file, std::string_view content)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    // A loader of Note that counts its calls and records the thread it ran on.
    void RegisterNotes(AssetStore& store)
    {
        // The loader refers to this fixture, which outlives the stores because they are local to
        // the test bodies.
        store.RegisterLoader<Note>(AssetKind::Text, [this](std::span<const uint8_t> bytes) {
            ++Loads;
            return std::make_shared<Note>(Note{std::string(bytes.begin(), bytes.end())});
        });
    }

    template <class Request>
    static void WaitUntilDone(Request& request)
    {
        // Calling IsDone is what drives the request forward, so the loop must keep asking and not
        // merely sleep. The deadline turns a load that never ends into a failure. The assertion
        // leaves just this helper, and the calling test carries on.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.IsDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "request never finished";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    fs::path First;
    fs::path Second;
    int Loads = 0;

private:
    fs::path m_Folder;
};

}  // namespace

TEST_F(AssetStoreTest, ResolvesByKindAcrossRootsWithTheFirstRootWinning)
{
    Write(First / "BackGround/教室/早.png", "first picture");
    Write(Second / "BackGround/教室/早.png", "second picture");
    Write(Second / "BackGround/教室/晚.png", "only in second");
    Write(First / "Voice/a.wav", "first wav");
    Write(Second / "Voice/a.ogg", "second ogg");
    Write(First / "BGM/b.wav", "wav");
    Write(First / "BGM/b.ogg", "ogg");
    Write(First / "Doc/x.json", "{}");
    Write(First / "Doc/x.txt", "\xEF\xBB\xBFtext");
    Write(First / "Shader/s.glsl", "void main(){}");
    // The root given to the constructor is searched before the one added afterwards, so First wins
    // wherever both have a match.
    AssetStore store({First});
    store.AddRoot(Second);

    struct Case {
        AssetKind Kind;
        const char* Path;
        std::optional<std::string> Expected;
    };
    // The kind decides which extensions are tried, so "Doc/x" finds the .json file as Data and the
    // .txt file as Text. Within one root .ogg is preferred to .wav, as "BGM/b" shows.
    const Case cases[] = {
        {AssetKind::Picture, "BackGround/教室/早", "first picture"},
        {AssetKind::Picture, "BackGround/教室/晚", "only in second"},
        {AssetKind::Audio, "Voice/a", "first wav"},  // a root's own file beats a later root's preferred extension
        {AssetKind::Audio, "BGM/b", "ogg"},
        {AssetKind::Data, "Doc/x", "{}"},
        {AssetKind::Text, "Doc/x", "text"},  // the byte-order mark is dropped
        {AssetKind::Shader, "Shader/s", "void main(){}"},
        {AssetKind::Text, "BackGround/教室/早", std::nullopt},  // the file is there, but of another kind
        {AssetKind::Picture, "BackGround/教室/夜", std::nullopt},
        {AssetKind::Picture, "BackGround/教室/早.png", std::nullopt},  // resource paths carry no extension
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.LoadText(c.Kind, c.Path), c.Expected) << c.Path;

    EXPECT_EQ(store.Resolve(AssetKind::Picture, "BackGround/教室/晚"), Second / "BackGround/教室/晚.png");
    // This path would lead back into the first root, yet it is refused for its "..". A bad path
    // throws, while a missing file gives an empty result.
    EXPECT_THROW(store.LoadBytes(AssetKind::Picture, "../first/BackGround/教室/早"), UnsafePathError);
}

TEST_F(AssetStoreTest, TypedLoadsAreCachedSharedAndMissesAreNull)
{
    Write(First / "Script/a.txt", "alpha");
    AssetStore store({First});
    RegisterNotes(store);

    auto first = store.Load<Note>("Script/a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Text, "alpha");
    // The same pointer comes back, and Loads staying at 1 confirms that the loader was not run
    // again.
    EXPECT_EQ(store.Load<Note>("Script/a"), first);
    EXPECT_EQ(Loads, 1);

    EXPECT_EQ(store.Load<Note>("Script/missing"), nullptr);
    EXPECT_EQ(store.CachedCount(), 1u);  // the store does not remember misses; callers do
    EXPECT_THROW(store.Load<Note>("Script/../a"), UnsafePathError);
    // No loader was registered for int, which is a mistake in the calling code and not a missing
    // asset, so it throws instead of returning null.
    EXPECT_THROW(store.Load<int>("Script/a"), std::logic_error);
}

TEST_F(AssetStoreTest, UnloadUnusedKeepsOnlyAssetsStillReferenced)
{
    Write(First / "N/kept.txt", "kept");
    Write(First / "N/dropped.txt", "dropped");
    AssetStore store({First});
    RegisterNotes(store);

    auto kept = store.Load<Note>("N/kept");
    // The returned pointer is dropped at once, which leaves the cache as the last holder of this
    // asset.
    store.Load<Note>("N/dropped");
    ASSERT_EQ(store.CachedCount(), 2u);

    store.UnloadUnused();
    EXPECT_EQ(store.CachedCount(), 1u);
    // The asset held by the test survives the clean-up as the same object, so asking for it again
    // leaves Loads at 2.
    EXPECT_EQ(store.Load<Note>("N/kept"), kept);
    EXPECT_EQ(Loads, 2);
    EXPECT_NE(store.Load<Note>("N/dropped"), nullptr);
    EXPECT_EQ(Loads, 3);  // loaded again from the file
}

TEST_F(AssetStoreTest, AsyncLoadCompletesOnPollingAndSharesTheCachedAsset)
{
    Write(First / "N/a.txt", "async");
    AssetStore store({First});
    RegisterNotes(store);

    auto request = store.LoadAsync<Note>("N/a");
    WaitUntilDone(request);
    auto asset = request.Result();
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Text, "async");
    // A load started in the background puts its asset in the same cache that direct loads use, so
    // this gets the identical object and the loader has run once.
    EXPECT_EQ(store.Load<Note>("N/a"), asset);
    EXPECT_EQ(Loads, 1);

    auto cached = store.LoadAsync<Note>("N/a");
    EXPECT_TRUE(cached.IsDone());  // served from the cache in the same frame
    EXPECT_EQ(cached.Result(), asset);

    auto missing = store.LoadAsync<Note>("N/none");
    WaitUntilDone(missing);
    // A missing file ends the request normally with a null result, just as Load returns null, and
    // is not an error.
    EXPECT_EQ(missing.Result(), nullptr);

    // The empty path element is refused by the call itself, so no request is created to carry the
    // error.
    EXPECT_THROW(store.LoadAsync<Note>("N//a"), UnsafePathError);
}

TEST_F(AssetStoreTest, AbandonedAsyncLoadNeverReachesTheCache)
{
    Write(First / "N/a.txt", "a");
    Write(First / "N/b.txt", "b");
    AssetStore store({First});
    RegisterNotes(store);

    auto abandoned = store.LoadAsync<Note>("N/a");
    // Abandoning ends the request at once from the caller's side: it counts as done and its result
    // is null.
    abandoned.Abandon();
    EXPECT_TRUE(abandoned.IsDone());
    EXPECT_EQ(abandoned.Result(), nullptr);

    // Whether or not a worker thread has got to it, the abandoned load never finishes into the cache.
    auto later = store.LoadAsync<Note>("N/b");
    WaitUntilDone(later);
    EXPECT_TRUE(abandoned.IsDone());
    EXPECT_EQ(abandoned.Result(), nullptr);
    // The single cached asset and the single loader call both belong to "N/b".
    EXPECT_EQ(store.CachedCount(), 1u);
    EXPECT_EQ(Loads, 1);
}

TEST_F(AssetStoreTest, ALoadNeededNowGoesAheadOfQueuedOnesAndCanBeWaitedFor)
{
    Write(First / "N/a.txt", "a");
    Write(First / "N/now.txt", "now");
    AssetStore store({First});
    std::mutex mutex;
    std::condition_variable changed;
    // Queued loads wait in their worker step for a turn; the urgent one never waits.
    int turns = 0;
    // Lets all the waiting loads through at the end of the test, while turns lets through one load
    // per unit.
    bool open = false;
    std::vector<std::string> prepared;
    store.RegisterLoader<Note, std::string>(
        AssetKind::Text,
        [&](std::span<const uint8_t> bytes) {
            // Guards prepared, turns and open, which the worker threads share with the test. The
            // wait below releases it, so other loads can enter the loader while this one is held.
            std::unique_lock lock(mutex);
            std::string text(bytes.begin(), bytes.end());
            prepared.push_back(text);
            changed.notify_all();
            if (text != "now") {
                // The time limit keeps a failing test from blocking the worker threads for good.
                changed.wait_for(lock, std::chrono::seconds(5), [&] { return open || turns > 0; });
                // All waiting threads are woken together. The first to get the lock uses up the
                // turn, and the others find none left and go back to waiting.
                if (!open && turns > 0)
                    --turns;
            }
            return std::make_shared<std::string>(std::move(text));
        },
        [](std::string& text) { return std::make_shared<Note>(Note{text}); });

    // Every worker thread holds one of the queued loads when the urgent one comes.
    const int threads = BackgroundWorker::DefaultThreadCount();
    std::vector<AssetRequest<Note>> queued;
    // All twenty name the same path. None can finish yet, so nothing is in the cache to serve them
    // and each takes its own place in the queue. The count must exceed the number of threads, or
    // none would be left waiting behind those in progress.
    for (int i = 0; i < 20; ++i)
        queued.push_back(store.LoadAsync<Note>("N/a"));
    {
        std::unique_lock lock(mutex);
        // Waits until each worker thread is held inside the loader. Asking for the urgent load
        // sooner could let it start on a free thread, which would prove nothing about the order.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return prepared.size() == static_cast<size_t>(threads); }));
    }
    auto now = store.LoadAsync<Note>("N/now", LoadOrder::First);
    {
        // One thread comes free: the next load it begins is the urgent one, ahead of 20 - threads.
        std::lock_guard lock(mutex);
        turns = 1;
        changed.notify_all();
    }
    // Waiting completes the request on this thread without a polling loop.
    now.Wait();
    ASSERT_NE(now.Result(), nullptr);
    EXPECT_EQ(now.Result()->Text, "now");
    {
        std::lock_guard lock(mutex);
        const auto position = std::find(prepared.begin(), prepared.end(), "now") - prepared.begin();
        // With four threads, for example, prepared holds "a" at positions 0 to 3. The next load to
        // begin is "now" at position 4, although sixteen others were queued before it.
        EXPECT_EQ(position, threads);
        open = true;
        changed.notify_all();
    }
    // The loader refers to locals declared after the store, and those are destroyed before it. The
    // queued loads must therefore be over before the test returns.
    for (auto& request : queued)
        request.Wait();
    EXPECT_EQ(queued.back().Result()->Text, "a");
}

TEST_F(AssetStoreTest, ABackgroundStepCanTellItsLoadWasAbandoned)
{
    Write(First / "N/a.txt", "a");
    AssetStore store({First});
    // Atomic because the worker sets them while the test thread reads them.
    std::atomic<bool> begun{false}, ended{false}, sawAbandon{false};
    store.RegisterLoader<Note, std::string>(
        AssetKind::Text,
        [&](std::span<const uint8_t> bytes) {
            begun = true;
            // Without the deadline, a store that failed to report the abandoned load would keep
            // the worker in this loop forever.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!AssetStore::IsLoadAbandoned() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Recorded before ended is set, so the value is in place once the test sees ended.
            sawAbandon = AssetStore::IsLoadAbandoned();
            ended = true;
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        },
        [](std::string& text) { return std::make_shared<Note>(Note{text}); });

    EXPECT_FALSE(AssetStore::IsLoadAbandoned());  // not inside a load
    auto request = store.LoadAsync<Note>("N/a");
    // The request is abandoned only after its worker step has begun, because the test is about a
    // step that is already running and not a load still in the queue.
    while (!begun)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    request.Abandon();
    while (!ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(sawAbandon);
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.Result(), nullptr);
}

TEST_F(AssetStoreTest, TwoStepLoaderPreparesOnTheWorkerAndFinishesOnTheMainThread)
{
    Write(First / "N/a.txt", "bytes");
    AssetStore store({First});
    std::thread::id prepareThread, finishThread;
    // The second type argument is what the worker step hands to the finishing step, here a string
    // that becomes a Note.
    store.RegisterLoader<Note, std::string>(
        AssetKind::Text,
        [&](std::span<const uint8_t> bytes) {
            prepareThread = std::this_thread::get_id();
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        },
        [&](std::string& prepared) {
            finishThread = std::this_thread::get_id();
            return std::make_shared<Note>(Note{prepared + " done"});
        });

    auto request = store.LoadAsync<Note>("N/a");
    WaitUntilDone(request);
    ASSERT_NE(request.Result(), nullptr);
    EXPECT_EQ(request.Result()->Text, "bytes done");
    EXPECT_NE(prepareThread, std::this_thread::get_id());
    // Finishing happens on the thread that polled the request, so work tied to the main thread
    // belongs in this second step.
    EXPECT_EQ(finishThread, std::this_thread::get_id());
}

TEST_F(AssetStoreTest, AsyncLoaderFailureIsRethrownByResult)
{
    Write(First / "N/bad.txt", "bad");
    AssetStore store({First});
    // The return type is spelled out because a body that only throws would otherwise be deduced to
    // return void.
    store.RegisterLoader<Note>(AssetKind::Text, [](std::span<const uint8_t>) -> std::shared_ptr<Note> {
        throw std::runtime_error("damaged note");
    });

    auto request = store.LoadAsync<Note>("N/bad");
    EXPECT_THROW(request.Result(), std::logic_error);  // not done yet, or at least not polled
    WaitUntilDone(request);
    // Neither of runtime_error and logic_error derives from the other, so this check tells the
    // loader's own failure from the complaint about asking too early.
    EXPECT_THROW(request.Result(), std::runtime_error);
    // A failed load leaves nothing behind in the cache.
    EXPECT_EQ(store.CachedCount(), 0u);
}

TEST_F(AssetStoreTest, FolderListingMergesRootsInSortedOrderWithoutSubFolders)
{
    Write(First / "CharacterData/z.txt", "z");
    Write(First / "CharacterData/a.txt", "a first");
    Write(First / "CharacterData/中.txt", "zh");
    Write(First / "CharacterData/b.png", "picture");
    Write(First / "CharacterData/sub/c.txt", "nested");
    Write(Second / "CharacterData/a.txt", "a second");
    Write(Second / "CharacterData/m.txt", "m");
    AssetStore store({First, Second});
    RegisterNotes(store);

    // The picture and the nested file are left out, and "a", present in both roots, appears once.
    // The order is by byte value, which puts 中 after "z" because its UTF-8 form begins with 0xE4.
    const std::vector<std::string> expected = {"CharacterData/a", "CharacterData/m", "CharacterData/z",
                                               "CharacterData/中"};
    EXPECT_EQ(store.List(AssetKind::Text, "CharacterData"), expected);

    auto notes = store.LoadAll<Note>("CharacterData");
    ASSERT_EQ(notes.size(), 4u);
    // LoadAll returns its assets in the order of the listing, and for "a" the copy in the first
    // root is used.
    EXPECT_EQ(notes[0]->Text, "a first");
    EXPECT_EQ(notes[3]->Text, "zh");

    // A folder that does not exist gives an empty list, while a path that climbs out with ".."
    // throws.
    EXPECT_TRUE(store.List(AssetKind::Text, "Nothing").empty());
    EXPECT_THROW(store.List(AssetKind::Text, "../first"), UnsafePathError);
}

TEST_F(AssetStoreTest, AsyncFileReadGivesTheBytesOrAnError)
{
    // The length is given because the text contains a zero byte. Without it the string would stop
    // after "thumb", and the read would not be tested past that byte.
    std::string content("thumb\0nail", 10);
    Write(First / "Screenshot.png", content);
    // A store without roots is enough, since ReadFileAsync is given the full path of a file and
    // not a resource path.
    AssetStore store(std::vector<fs::path>{});

    auto read = store.ReadFileAsync(First / "Screenshot.png");
    auto missing = store.ReadFileAsync(First / "7" / "Screenshot.png");
    WaitUntilDone(read);
    WaitUntilDone(missing);

    ASSERT_TRUE(read.Succeeded()) << read.Error();
    EXPECT_EQ(std::string(read.Bytes().begin(), read.Bytes().end()), content);
    // Unlike a typed load, where a missing asset is just null, a missing file is a failure here,
    // with no bytes and a message.
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_TRUE(missing.Bytes().empty());
    EXPECT_NE(missing.Error().find("File not found"), std::string::npos) << missing.Error();
}

TEST_F(AssetStoreTest, RequestsLeftWhenTheStoreClosesStillEnd)
{
    Write(First / "N/a.txt", "a");
    // Declared outside the block so that the requests outlive the store. Asking them whether they
    // are done must still work after it has gone.
    std::vector<AssetRequest<Note>> loads;
    std::vector<FileReadRequest> reads;
    {
        AssetStore store({First});
        RegisterNotes(store);
        // A hundred requests are queued and none is polled, so the store is likely to close while
        // some have not yet run.
        for (int i = 0; i < 50; ++i) {
            loads.push_back(store.LoadAsync<Note>("N/a"));
            reads.push_back(store.ReadFileAsync(First / "N/a.txt"));
        }
    }
    // Each either ran before the store closed or was dropped; none is left waiting forever.
    for (auto& load : loads)
        EXPECT_TRUE(load.IsDone());
    for (auto& read : reads)
        EXPECT_TRUE(read.IsDone());
}
