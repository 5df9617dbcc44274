/*
 * Finds asset files under the roots and turns them into typed, cached objects through loaders
 * stored with their types erased. A synchronous load does everything on the caller's thread. An
 * asynchronous one splits in two: a worker job finds, reads and prepares, then the Finish step,
 * run from the request's Poll, makes the asset and caches it. The cache and the loader table are
 * touched on the main thread alone; the job works on copies and on the shared load state.
 */
#include "platform/Assets/AssetStore.h"

#include "platform/Assets/BackgroundWorker.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Assets/FileBytes.h"

#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Platform {
namespace {

struct Loader {
    AssetKind Kind;
    AssetStore::ErasedPrepare Prepare;  // may be empty: everything happens in Finish
    AssetStore::ErasedFinish Finish;
};

using CacheKey = std::pair<std::type_index, std::string>;

std::optional<std::filesystem::path> ResolveIn(const std::vector<std::filesystem::path>& roots, AssetKind kind,
                                               std::string_view path)
{
    CheckContainedPath(path);
    // Roots are the outer loop, so root order beats extension order: a ".wav" in the first root
    // wins over an ".ogg" in the second.
    for (const auto& root : roots) {
        for (std::string_view extension : AssetExtensions(kind)) {
            std::string name(path);
            name += extension;
            std::filesystem::path file = ContainedPath(root, name);
            std::error_code error;
            // With the error_code overload, a path that cannot be examined counts as not found and
            // the search goes on.
            if (std::filesystem::is_regular_file(file, error))
                return file;
        }
    }
    return std::nullopt;
}

// The abandon flag of the load whose background step runs on this thread, if any.
thread_local const std::atomic<bool>* t_Abandoned = nullptr;

// Turns a failed read into an exception, so a file that was found but cannot be read is an error
// and not a missing asset.
std::vector<uint8_t> ReadAssetFile(const std::filesystem::path& file)
{
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFileBytes(file, bytes, error))
        throw std::runtime_error(error);
    return bytes;
}

}  // namespace

// Held by shared_ptr so that the completion step of a pending load can keep a weak reference and
// notice that the store is gone.
struct AssetStore::Impl {
    std::vector<std::filesystem::path> Roots;
    std::unordered_map<std::type_index, Loader> Loaders;
    std::map<CacheKey, std::shared_ptr<void>> Cache;
    // Last, so it is closed first: queued jobs never outlive what they were queued by.
    BackgroundWorker Worker;

    // A type without a loader is a programming error and throws, unlike a missing file, which
    // gives null.
    const Loader& FindLoader(std::type_index type, const char* typeName) const
    {
        auto found = Loaders.find(type);
        if (found == Loaders.end())
            throw std::logic_error(std::string("No asset loader registered for type ") + typeName);
        return found->second;
    }
};

AssetStore::AssetStore() : AssetStore(std::vector<std::filesystem::path>{OSKELT_ASSET_DIR}) {}

AssetStore::AssetStore(std::vector<std::filesystem::path> roots) : m_Impl(std::make_shared<Impl>())
{
    m_Impl->Roots = std::move(roots);
}

AssetStore::~AssetStore() = default;

AssetStore& AssetStore::Shared()
{
    static AssetStore store;
    return store;
}

void AssetStore::AddRoot(std::filesystem::path root) { m_Impl->Roots.push_back(std::move(root)); }

const std::vector<std::filesystem::path>& AssetStore::Roots() const { return m_Impl->Roots; }

std::optional<std::filesystem::path> AssetStore::Resolve(AssetKind kind, std::string_view path) const
{
    return ResolveIn(m_Impl->Roots, kind, path);
}

std::optional<std::vector<uint8_t>> AssetStore::LoadBytes(AssetKind kind, std::string_view path) const
{
    auto file = Resolve(kind, path);
    if (!file)
        return std::nullopt;
    return ReadAssetFile(*file);
}

std::optional<std::string> AssetStore::LoadText(AssetKind kind, std::string_view path) const
{
    auto bytes = LoadBytes(kind, path);
    if (!bytes)
        return std::nullopt;
    size_t skip = bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF ? 3 : 0;
    return std::string(bytes->begin() + skip, bytes->end());
}

std::vector<std::string> AssetStore::List(AssetKind kind, std::string_view folder) const
{
    CheckContainedPath(folder);
    // A set both sorts (bytewise, so UTF-8 names sort by code point) and merges names found in several roots.
    std::set<std::string> paths;
    for (const auto& root : m_Impl->Roots) {
        std::error_code error;
        std::filesystem::directory_iterator entries(ContainedPath(root, folder), error);
        // A root without this folder is skipped; the others still contribute.
        if (error)
            continue;
        for (const auto& entry : entries) {
            std::error_code typeError;
            if (!entry.is_regular_file(typeError))
                continue;
            std::string name = entry.path().filename().string();
            for (std::string_view extension : AssetExtensions(kind)) {
                // The size test drops a file named just ".png", which would leave an empty stem.
                // In folder "Faces", "a.png" becomes "Faces/a"; "b.ogg" beside "b.wav" gives one
                // entry.
                if (name.size() <= extension.size() || !name.ends_with(extension))
                    continue;
                std::string stem = name.substr(0, name.size() - extension.size());
                // Names that break the path rules are left out here, where one odd file should not
                // make the whole listing throw.
                if (IsContainedPath(stem))
                    paths.insert(std::string(folder) + "/" + stem);
            }
        }
    }
    return {paths.begin(), paths.end()};
}

void AssetStore::RegisterErased(std::type_index type, AssetKind kind, ErasedPrepare prepare, ErasedFinish finish)
{
    // Affects later loads: assets already cached stay, and background loads already started hold
    // copies of the earlier functions.
    m_Impl->Loaders.insert_or_assign(type, Loader{kind, std::move(prepare), std::move(finish)});
}

AssetKind AssetStore::LoaderKind(std::type_index type, const char* typeName) const
{
    return m_Impl->FindLoader(type, typeName).Kind;
}

// Checks the cache before the disk. Null results are not cached, so a missing file is searched for
// again on the next call.
std::shared_ptr<void> AssetStore::LoadErased(std::type_index type, const char* typeName, std::string_view path)
{
    CheckContainedPath(path);
    const Loader& loader = m_Impl->FindLoader(type, typeName);
    CacheKey key{type, std::string(path)};
    if (auto cached = m_Impl->Cache.find(key); cached != m_Impl->Cache.end())
        return cached->second;

    auto file = Resolve(loader.Kind, path);
    if (!file)
        return nullptr;
    std::vector<uint8_t> bytes = ReadAssetFile(*file);
    std::shared_ptr<void> prepared = loader.Prepare ? loader.Prepare(bytes) : nullptr;
    // A null from Prepare ends the load here, so Finish does not run on a value that was not made.
    if (loader.Prepare && !prepared)
        return nullptr;
    std::shared_ptr<void> asset = loader.Finish(bytes, std::move(prepared));
    if (asset)
        m_Impl->Cache.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<Detail::AsyncLoadState> AssetStore::LoadAsyncErased(std::type_index type, const char* typeName,
                                                                    std::string_view path, LoadOrder order)
{
    CheckContainedPath(path);
    const Loader& loader = m_Impl->FindLoader(type, typeName);
    auto state = std::make_shared<Detail::AsyncLoadState>();
    CacheKey key{type, std::string(path)};
    if (auto cached = m_Impl->Cache.find(key); cached != m_Impl->Cache.end()) {
        // A cached asset yields a state that is already complete, without queuing a job or setting
        // a Finish step.
        state->Result = cached->second;
        state->Done = true;
        return state;
    }

    // The main-thread step: make the asset and cache it, unless a synchronous load got there first.
    state->Finish = [impl = std::weak_ptr<Impl>(m_Impl), key, finish = loader.Finish,
                     hasPrepare = static_cast<bool>(loader.Prepare)](Detail::AsyncLoadState& done) {
        // Covers a failure, a missing file or dropped job, and a null prepared value. Result stays
        // null, and an Error is rethrown when the request's result is read.
        if (done.Error || !done.Found || (hasPrepare && !done.Prepared))
            return;
        std::shared_ptr<void> asset = finish(done.Bytes, std::move(done.Prepared));
        // try_emplace keeps an existing entry, so two overlapping loads of one path end up sharing
        // the first object and the second is discarded. If the store is gone, the asset is still
        // handed over, just not cached.
        if (auto store = impl.lock(); store && asset)
            asset = store->Cache.try_emplace(key, asset).first->second;
        done.Result = std::move(asset);
    };

    // The worker step: find, read and prepare, with a snapshot of the roots so nothing is shared.
    BackgroundWorker::Job job;
    job.Run = [state, roots = m_Impl->Roots, kind = loader.Kind, path = std::string(path), prepare = loader.Prepare] {
        // An abandoned load skips the disk work but still reports completion below.
        if (!state->Abandoned) {
            try {
                if (auto file = ResolveIn(roots, kind, path)) {
                    state->Bytes = ReadAssetFile(*file);
                    state->Found = true;
                    if (prepare) {
                        t_Abandoned = &state->Abandoned;
                        state->Prepared = prepare(state->Bytes);
                        // A two-step loader finishes from the prepared value alone.
                        state->Bytes = {};
                    }
                }
            } catch (...) {
                state->Error = std::current_exception();
            }
            // Also reached after an exception. The thread goes on to other jobs, and a pointer
            // left here would refer to a state that may be destroyed by then.
            t_Abandoned = nullptr;
        }
        // Must come last and on each path: the main thread may read the fields from this point on,
        // and Wait blocks until it happens.
        state->MarkWorkerDone();
    };
    // A job dropped before running leaves Found false, so its request ends with a null result and
    // a waiting thread wakes.
    job.Drop = [state] { state->MarkWorkerDone(); };
    if (order == LoadOrder::First)
        m_Impl->Worker.EnqueueFirst(std::move(job));
    else
        m_Impl->Worker.Enqueue(std::move(job));
    return state;
}

void AssetStore::UnloadUnused()
{
    // Repeat: dropping one asset may release the last hold on another (a sprite on its texture).
    bool dropped = true;
    while (dropped) {
        dropped = false;
        for (auto entry = m_Impl->Cache.begin(); entry != m_Impl->Cache.end();) {
            // A count of 1 means the cache is the sole owner. The map's order may visit a texture
            // before the sprite holding it; the next pass then drops the texture.
            if (entry->second.use_count() == 1) {
                entry = m_Impl->Cache.erase(entry);
                dropped = true;
            } else {
                ++entry;
            }
        }
    }
}

void AssetStore::UnloadErased(std::type_index type, std::string_view path)
{
    m_Impl->Cache.erase(CacheKey{type, std::string(path)});
}

size_t AssetStore::CachedCount() const { return m_Impl->Cache.size(); }

bool AssetStore::IsLoadAbandoned()
{
    // Relaxed order is enough, as the flag is a hint to stop and guards no other data. The pointer
    // is null outside a background prepare step, so synchronous loads get false.
    return t_Abandoned != nullptr && t_Abandoned->load(std::memory_order_relaxed);
}

// Takes the path as given, without roots, extensions or cache, and joins the same worker queue
// behind earlier jobs.
FileReadRequest AssetStore::ReadFileAsync(std::filesystem::path file)
{
    auto state = std::make_shared<Detail::FileReadState>();
    BackgroundWorker::Job job;
    job.Run = [state, file = std::move(file)] {
        // A failure travels as text in the state. Done is stored afterwards with release order, so
        // a reader that acquires it sees complete bytes or the error.
        ReadFileBytes(file, state->Bytes, state->Error);
        state->Done.store(true, std::memory_order_release);
    };
    job.Drop = [state] {
        state->Error = "The file read was dropped: the asset store closed";
        state->Done.store(true, std::memory_order_release);
    };
    m_Impl->Worker.Enqueue(std::move(job));
    return FileReadRequest(std::move(state));
}

}  // namespace Platform
