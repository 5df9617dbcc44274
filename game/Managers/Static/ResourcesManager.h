#pragma once
// The game's cache of pictures (sprites) loaded by resource path from the application package.
// Scripts announce what they will show (PreloadSprite, PreloadCharacterPose); the announced
// pictures load in the background, at most c_MaxLoadCount at a time in announcement order, and
// are collected once per frame on the bridge's UpdateEvent. GetSprite answers from the cache, or
// loads at once a picture whose turn has not come. Pictures wanted first (PreloadSpritesFirst, a
// restored stage's) all start at once and hold the queue until ResumeQueue().
//
// A picture that is missing or cannot be decoded is cached as a miss: one warning
// "加载 <path> 失败", and none from then on until ClearCache(). Paths are exact, case-sensitive
// text. Main thread only.
//
// Backgrounds ("BackGround/…", not their "_Blend" companions) and simple characters' poses
// ("Character/<ID>/<FileName>") are kept at c_BackGroundScale of their pixel size, with their
// size in world units unchanged: the stage only ever shows them through a copy at that scale, so
// they are reduced while they are decoded and the full-size picture never reaches the render
// device. The rule goes by path, here, because a path must always give the same picture whoever
// announces or asks for it.
//
// Cached pictures belong to the render device that was current when they loaded; once another
// device is current (or none), the cache forgets them at its next use and loads them anew.

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/Assets/AssetRequest.h"

namespace Platform {
class AssetStore;
class Sprite;
class Texture2D;
struct ReducedPicture;
}  // namespace Platform

namespace Oskelt {

struct CharacterData;

class ResourcesManager {
public:
    /// The most background loads in flight at once.
    static constexpr int c_MaxLoadCount = 4;
    /// The scale at which backgrounds and poses are kept (the stage's reduced copy).
    static constexpr float c_BackGroundScale = 0.6f;

    /// One announced picture: waiting until StartLoad(), then in flight.
    class LoadRequest {
    public:
        /// A request for `path`, not started.
        explicit LoadRequest(std::string path) : Path(std::move(path)) {}
        /// Starts the background load of the picture at Path, joining the worker's queue in `order`.
        void StartLoad(Platform::LoadOrder order = Platform::LoadOrder::Queued);
        /// True once the load has ended; polls it (main thread).
        bool IsDone();
        /// Blocks until the load has ended.
        void Wait();
        /// Gives the load up; its result is never used.
        void Abandon();
        /// The sprite loaded, none for a miss; only once done. Throws the loader's failure.
        std::shared_ptr<Platform::Sprite> Result() const;

        /// The resource path exactly as announced.
        std::string Path;
        /// The background load: the picture, or a background's reduced picture; empty until StartLoad().
        std::variant<Platform::AssetRequest<Platform::Texture2D>, Platform::AssetRequest<Platform::ReducedPicture>>
            Request;
    };

    /// Queues `path` for a background load unless the cache already answers for it (a miss
    /// included) or it is waiting or in flight already.
    static void PreloadSprite(const std::string& path);
    /// The picture at `path`: cached, or loaded now (taking it out of the wait list, or waiting for
    /// its load in flight, whose result is the answer); none for a miss.
    static std::shared_ptr<Platform::Sprite> GetSprite(const std::string& path);
    /// Announces the pictures of pose `poseName` of a character; none for no character or a Live2D
    /// one. Throws Platform::KeyNotFoundError for a pose the character lacks, before queuing anything.
    static void PreloadCharacterPose(const std::shared_ptr<CharacterData>& characterData, const std::string& poseName);
    /// Empties the wait list, abandons the loads in flight (their results are never stored),
    /// empties the cache and unloads the package's assets nothing uses any more.
    static void ClearCache();
    /// Starts the background loads of `paths` at once, ahead of every other load and past
    /// c_MaxLoadCount (paths cached or in flight are skipped; waiting ones leave the wait list),
    /// and holds the queue: no waiting picture starts loading until ResumeQueue().
    static void PreloadSpritesFirst(const std::vector<std::string>& paths);
    /// Lets the queue go on from the next frame (ClearCache() does too).
    static void ResumeQueue();

    /// The paths waiting for a background load, in order (tests and diagnostics).
    static std::vector<std::string> WaitingPaths();
    /// The paths whose background load is in flight, in start order (tests and diagnostics).
    static std::vector<std::string> LoadingPaths();
    /// True when the cache holds an entry for `path`, a miss included.
    static bool IsCached(const std::string& path);

    /// The store pictures come from (null: the application package); empties everything (tests).
    static void UseAssetStore(Platform::AssetStore* store);
    /// Forgets everything and the frame subscription; the next use sets up again (tests).
    static void Reset();

private:
    static void SetUp();
    static void OnUpdate();
    static void ForgetPicturesOfAnotherDevice();
    static std::shared_ptr<Platform::Sprite> CacheResult(LoadRequest& request);
    static std::shared_ptr<Platform::Sprite> CacheResult(const std::string& path,
                                                         std::shared_ptr<Platform::Sprite> sprite);
    static std::shared_ptr<Platform::Sprite> LoadAtOnce(const std::string& path);
    static void StartInFlight(LoadRequest request, Platform::LoadOrder order);
    static bool IsAnnounced(const std::string& path);
    static std::vector<LoadRequest>::iterator FindRequest(std::vector<LoadRequest>& requests, const std::string& path);
    static Platform::AssetStore& Package();

    static std::unordered_map<std::string, std::shared_ptr<Platform::Sprite>> m_SpriteCache;
    static std::vector<LoadRequest> m_WaitLoadList;
    static std::vector<LoadRequest> m_LoadingRequests;
    static bool m_QueueHeld;
};

}  // namespace Oskelt
