#pragma once
// The application package: assets named by resource path without extension ("BackGround/教室/早",
// UTF-8) and found by kind under a list of asset roots, the first root holding the file winning.
// Typed assets are made by loaders that later layers register (PNG bytes to a texture, ...) and
// are cached with shared ownership until UnloadUnused() finds nothing else holding them.
//
// Main thread only, apart from the background worker threads it owns. A missing asset is a null or empty
// result; a resource path that could leave its root throws UnsafePathError.

#include "platform/Assets/AssetKind.h"
#include "platform/Assets/AssetRequest.h"
#include "platform/Assets/FileReadRequest.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform {

class AssetStore {
public:
    /// Bytes of an asset file to a value; runs on the background worker, so it must not touch GL.
    using ErasedPrepare = std::function<std::shared_ptr<void>(std::span<const uint8_t>)>;
    /// The file's bytes and the prepared value to the asset; runs on the main thread.
    using ErasedFinish = std::function<std::shared_ptr<void>(std::span<const uint8_t>, std::shared_ptr<void>)>;

    /// A store whose one root is the application's own assets folder (OSKELT_ASSET_DIR).
    AssetStore();
    /// A store over `roots`, searched in order.
    explicit AssetStore(std::vector<std::filesystem::path> roots);
    /// Drops background work not yet begun; its requests end with no result.
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    /// The process-wide store of the application package, made on first use.
    static AssetStore& Shared();

    /// Adds a root searched after the existing ones (for example the build's generated assets).
    void AddRoot(std::filesystem::path root);
    /// The roots in search order.
    const std::vector<std::filesystem::path>& Roots() const;

    /// The file that `path` names for `kind`, or nullopt when no root holds one.
    std::optional<std::filesystem::path> Resolve(AssetKind kind, std::string_view path) const;
    /// The bytes of the asset, or nullopt when it is missing. Not cached.
    std::optional<std::vector<uint8_t>> LoadBytes(AssetKind kind, std::string_view path) const;
    /// The asset as UTF-8 text without a leading byte-order mark, or nullopt when missing. Not cached.
    std::optional<std::string> LoadText(AssetKind kind, std::string_view path) const;
    /// The resource paths of every `kind` asset directly in `folder`, over all roots, sorted bytewise.
    std::vector<std::string> List(AssetKind kind, std::string_view folder) const;

    /// Registers how T is made from a `kind` file: `load` runs on the main thread. Replaces an earlier loader of T.
    template <class T>
    void RegisterLoader(AssetKind kind, std::function<std::shared_ptr<T>(std::span<const uint8_t>)> load);
    /// Registers a two-step loader: `prepare` on the background worker (decoding; no GL), then
    /// `finish` on the main thread (uploading). A synchronous load runs both on the caller's thread.
    template <class T, class Prepared>
    void RegisterLoader(AssetKind kind, std::function<std::shared_ptr<Prepared>(std::span<const uint8_t>)> prepare,
                        std::function<std::shared_ptr<T>(Prepared&)> finish);

    /// The asset of type T at `path`, from the cache or loaded now; null when it is missing or the
    /// loader gave null. The loader's exceptions reach the caller.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path);
    /// Starts loading T at `path` in the background (done at once when cached). The store's
    /// worker threads load several assets side by side; loads begin in `order`.
    template <class T>
    AssetRequest<T> LoadAsync(std::string_view path, LoadOrder order = LoadOrder::Queued);
    /// Every T asset directly in `folder`, in List() order, skipping those the loader gave null for.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);

    /// Drops every cached asset that nothing outside the cache holds any more.
    void UnloadUnused();
    /// Drops the cached T at `path`, if any; whoever holds it keeps it, the next load reads it anew.
    template <class T>
    void Unload(std::string_view path) { UnloadErased(typeid(T), path); }
    /// How many typed assets the cache holds.
    size_t CachedCount() const;

    /// Reads all bytes of any file (not only assets) in the background.
    FileReadRequest ReadFileAsync(std::filesystem::path file);

    /// True inside a loader's background step whose load was abandoned meanwhile: a long step may
    /// stop early (by throwing), as its result is never used.
    static bool IsLoadAbandoned();

private:
    struct Impl;

    void RegisterErased(std::type_index type, AssetKind kind, ErasedPrepare prepare, ErasedFinish finish);
    AssetKind LoaderKind(std::type_index type, const char* typeName) const;
    void UnloadErased(std::type_index type, std::string_view path);
    std::shared_ptr<void> LoadErased(std::type_index type, const char* typeName, std::string_view path);
    std::shared_ptr<Detail::AsyncLoadState> LoadAsyncErased(std::type_index type, const char* typeName,
                                                            std::string_view path, LoadOrder order);

    std::shared_ptr<Impl> m_Impl;
};

template <class T>
void AssetStore::RegisterLoader(AssetKind kind, std::function<std::shared_ptr<T>(std::span<const uint8_t>)> load)
{
    RegisterErased(typeid(T), kind, nullptr,
                   [load = std::move(load)](std::span<const uint8_t> bytes, std::shared_ptr<void>) -> std::shared_ptr<void> {
                       return load(bytes);
                   });
}

template <class T, class Prepared>
void AssetStore::RegisterLoader(AssetKind kind,
                                std::function<std::shared_ptr<Prepared>(std::span<const uint8_t>)> prepare,
                                std::function<std::shared_ptr<T>(Prepared&)> finish)
{
    RegisterErased(
        typeid(T), kind,
        [prepare = std::move(prepare)](std::span<const uint8_t> bytes) -> std::shared_ptr<void> { return prepare(bytes); },
        [finish = std::move(finish)](std::span<const uint8_t>, std::shared_ptr<void> prepared) -> std::shared_ptr<void> {
            if (!prepared)
                return nullptr;
            return finish(*std::static_pointer_cast<Prepared>(prepared));
        });
}

template <class T>
std::shared_ptr<T> AssetStore::Load(std::string_view path)
{
    return std::static_pointer_cast<T>(LoadErased(typeid(T), typeid(T).name(), path));
}

template <class T>
AssetRequest<T> AssetStore::LoadAsync(std::string_view path, LoadOrder order)
{
    return AssetRequest<T>(LoadAsyncErased(typeid(T), typeid(T).name(), path, order));
}

template <class T>
std::vector<std::shared_ptr<T>> AssetStore::LoadAll(std::string_view folder)
{
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(LoaderKind(typeid(T), typeid(T).name()), folder))
        if (auto asset = Load<T>(path))
            assets.push_back(std::move(asset));
    return assets;
}

}  // namespace Platform
