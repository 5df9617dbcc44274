#include "game/Managers/Static/ResourcesManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"

namespace Oskelt {
namespace {

struct Setup {
    bool Done = false;
    int UpdateHandler = 0;
    Platform::AssetStore* Store = nullptr;            // null: the application package
    Platform::AssetStore* RegisteredStore = nullptr;  // the store the picture loaders were given to
    uint64_t Device = 0;                              // the device the cached pictures belong to (0: none)
};

Setup& State()
{
    static Setup setup;
    return setup;
}

uint64_t CurrentDevice()
{
    return Platform::IRenderDevice::HasCurrent() ? Platform::IRenderDevice::Current().Generation() : 0;
}

void WarnMiss(const std::string& path)
{
    Platform::Log::Warning("加载 " + path + " 失败");
}

// A load that failed for a reason other than a missing file (a damaged picture, a path that
// leaves the package) is still a miss; the reason goes to the log for whoever fixes the asset.
void NoteReason(const std::string& path, const std::exception& error)
{
    Platform::Log::Info(path + ": " + error.what());
}

// Pictures the stage only ever shows through its reduced copy: backgrounds (not their "_Blend"
// companions) and simple characters' poses, "Character/<ID>/<FileName>" (a layered character's
// layers lie a folder deeper and are drawn into its full-size pose texture).
bool IsKeptReduced(const std::string& path)
{
    if (path.starts_with("BackGround/"))
        return !path.ends_with("_Blend");
    constexpr std::string_view characters = "Character/";
    return path.starts_with(characters) &&
           std::count(path.begin() + characters.size(), path.end(), '/') == 1;
}

std::shared_ptr<Platform::Sprite> MakeSprite(const std::shared_ptr<Platform::Texture2D>& texture)
{
    return texture ? Platform::Sprite::Create(texture) : nullptr;
}

// A reduced picture measures as many world units as the full one.
std::shared_ptr<Platform::Sprite> MakeSprite(const std::shared_ptr<Platform::ReducedPicture>& picture)
{
    return picture ? picture->MakeSprite() : nullptr;
}

}  // namespace

std::unordered_map<std::string, std::shared_ptr<Platform::Sprite>> ResourcesManager::m_SpriteCache;
std::vector<ResourcesManager::LoadRequest> ResourcesManager::m_WaitLoadList;
std::vector<ResourcesManager::LoadRequest> ResourcesManager::m_LoadingRequests;
bool ResourcesManager::m_QueueHeld = false;

void ResourcesManager::LoadRequest::StartLoad(Platform::LoadOrder order)
{
    if (IsKeptReduced(Path))
        Request = Package().LoadAsync<Platform::ReducedPicture>(Path, order);
    else
        Request = Package().LoadAsync<Platform::Texture2D>(Path, order);
}

bool ResourcesManager::LoadRequest::IsDone()
{
    return std::visit([](auto& request) { return request.IsDone(); }, Request);
}

void ResourcesManager::LoadRequest::Wait()
{
    std::visit([](auto& request) { request.Wait(); }, Request);
}

void ResourcesManager::LoadRequest::Abandon()
{
    std::visit([](auto& request) { request.Abandon(); }, Request);
}

std::shared_ptr<Platform::Sprite> ResourcesManager::LoadRequest::Result() const
{
    return std::visit([](const auto& request) { return MakeSprite(request.Result()); }, Request);
}

Platform::AssetStore& ResourcesManager::Package()
{
    Setup& state = State();
    Platform::AssetStore& store = state.Store ? *state.Store : Platform::AssetStore::Shared();
    if (state.RegisteredStore != &store) {
        Platform::TextureAssets::RegisterLoaders(store);
        Platform::TextureAssets::RegisterReducedLoader(store, c_BackGroundScale);
        state.RegisteredStore = &store;
    }
    return store;
}

void ResourcesManager::SetUp()
{
    Setup& state = State();
    if (!state.Done) {
        state.Done = true;
        m_SpriteCache.clear();
        m_WaitLoadList.clear();
        m_LoadingRequests.clear();
        state.UpdateHandler = AppEventFunctionCallback::UpdateEvent.Subscribe([] { OnUpdate(); });
    }
    ForgetPicturesOfAnotherDevice();
}

void ResourcesManager::ForgetPicturesOfAnotherDevice()
{
    // Textures of a device that is gone (or not current) would draw as nothing. Loads still in
    // flight are kept: they upload when collected, to the device current then.
    Setup& state = State();
    const uint64_t device = CurrentDevice();
    if (device == state.Device)
        return;
    state.Device = device;
    if (m_SpriteCache.empty())
        return;
    // The package forgets them too, even where someone still holds one, so they load anew.
    Platform::AssetStore& package = Package();
    for (const auto& [path, sprite] : m_SpriteCache) {
        package.Unload<Platform::Texture2D>(path);
        package.Unload<Platform::ReducedPicture>(path);
    }
    m_SpriteCache.clear();
    package.UnloadUnused();
}

std::shared_ptr<Platform::Sprite> ResourcesManager::CacheResult(const std::string& path,
                                                                std::shared_ptr<Platform::Sprite> sprite)
{
    if (sprite)
        sprite->Name = path;
    else
        WarnMiss(path);
    m_SpriteCache.insert_or_assign(path, sprite);
    return sprite;
}

std::shared_ptr<Platform::Sprite> ResourcesManager::CacheResult(LoadRequest& request)
{
    std::shared_ptr<Platform::Sprite> sprite;
    try {
        sprite = request.Result();
    } catch (const std::exception& error) {
        NoteReason(request.Path, error);
    }
    return CacheResult(request.Path, std::move(sprite));
}

std::shared_ptr<Platform::Sprite> ResourcesManager::LoadAtOnce(const std::string& path)
{
    std::shared_ptr<Platform::Sprite> sprite;
    try {
        if (IsKeptReduced(path))
            sprite = MakeSprite(Package().Load<Platform::ReducedPicture>(path));
        else
            sprite = MakeSprite(Package().Load<Platform::Texture2D>(path));
    } catch (const std::exception& error) {
        NoteReason(path, error);
    }
    return CacheResult(path, std::move(sprite));
}

std::vector<ResourcesManager::LoadRequest>::iterator ResourcesManager::FindRequest(std::vector<LoadRequest>& requests,
                                                                                   const std::string& path)
{
    return std::find_if(requests.begin(), requests.end(), [&](const LoadRequest& request) { return request.Path == path; });
}

void ResourcesManager::OnUpdate()
{
    ForgetPicturesOfAnotherDevice();
    // Newest first, so that removing a finished request leaves the ones still to visit in place.
    for (size_t i = m_LoadingRequests.size(); i-- > 0;) {
        LoadRequest& request = m_LoadingRequests[i];
        if (!request.IsDone())
            continue;
        CacheResult(request);
        m_LoadingRequests.erase(m_LoadingRequests.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Pictures wanted first have the processors to themselves until whoever wanted them lets go.
    if (m_QueueHeld)
        return;
    while (m_LoadingRequests.size() < static_cast<size_t>(c_MaxLoadCount) && !m_WaitLoadList.empty()) {
        LoadRequest request = std::move(m_WaitLoadList.front());
        m_WaitLoadList.erase(m_WaitLoadList.begin());
        StartInFlight(std::move(request), Platform::LoadOrder::Queued);
    }
}

void ResourcesManager::StartInFlight(LoadRequest request, Platform::LoadOrder order)
{
    try {
        request.StartLoad(order);
    } catch (const std::exception& error) {
        // A path the package refuses never reaches the worker: it is a miss at once.
        NoteReason(request.Path, error);
        CacheResult(request.Path, nullptr);
        return;
    }
    m_LoadingRequests.push_back(std::move(request));
}

bool ResourcesManager::IsAnnounced(const std::string& path)
{
    return m_SpriteCache.contains(path) || FindRequest(m_WaitLoadList, path) != m_WaitLoadList.end() ||
           FindRequest(m_LoadingRequests, path) != m_LoadingRequests.end();
}

void ResourcesManager::PreloadSprite(const std::string& path)
{
    SetUp();
    // Announced again before it is in, it keeps its place: a second load would decode it twice.
    if (!IsAnnounced(path))
        m_WaitLoadList.emplace_back(path);
}

std::shared_ptr<Platform::Sprite> ResourcesManager::GetSprite(const std::string& path)
{
    SetUp();
    if (auto cached = m_SpriteCache.find(path); cached != m_SpriteCache.end())
        return cached->second;
    if (auto waiting = FindRequest(m_WaitLoadList, path); waiting != m_WaitLoadList.end())
        m_WaitLoadList.erase(waiting);
    // A load of it in flight is waited for rather than given up and decoded a second time; its
    // result is the answer, so nothing replaces the picture the caller shows.
    if (auto loading = FindRequest(m_LoadingRequests, path); loading != m_LoadingRequests.end()) {
        LoadRequest request = std::move(*loading);
        m_LoadingRequests.erase(loading);
        request.Wait();
        return CacheResult(request);
    }
    return LoadAtOnce(path);
}

void ResourcesManager::PreloadCharacterPose(const std::shared_ptr<CharacterData>& characterData,
                                            const std::string& poseName)
{
    SetUp();
    if (!characterData)
        return;
    const CharacterData& data = *characterData;
    const std::string folder = "Character/" + data.ID + "/";
    switch (data.CharacterType) {
    case CharacterType::Layered: {
        static const CharacterData::LayeredPoseTable noPoses;
        const auto& pose = (data.LayeredCharacterPose ? *data.LayeredCharacterPose : noPoses).At(poseName);
        if (!pose)
            return;
        for (const PoseLayerData& layer : pose->Layers)
            if (!Platform::IsNullOrEmpty(layer.FileName))
                PreloadSprite(folder + layer.LayerName.ValueOrEmpty() + "/" + layer.FileName.Value());
        return;
    }
    case CharacterType::Simple: {
        static const CharacterData::SimplePoseTable noPoses;
        const auto& pose = (data.SimpleCharacterPose ? *data.SimpleCharacterPose : noPoses).At(poseName);
        if (pose)
            PreloadSprite(folder + pose->FileName);
        return;
    }
    case CharacterType::Live2D:
        return;
    }
}

void ResourcesManager::ClearCache()
{
    SetUp();
    m_WaitLoadList.clear();
    for (LoadRequest& request : m_LoadingRequests)
        request.Abandon();
    m_LoadingRequests.clear();
    m_SpriteCache.clear();
    m_QueueHeld = false;
    Package().UnloadUnused();
}

void ResourcesManager::PreloadSpritesFirst(const std::vector<std::string>& paths)
{
    SetUp();
    m_QueueHeld = true;
    for (const std::string& path : paths) {
        if (m_SpriteCache.contains(path))
            continue;
        if (FindRequest(m_LoadingRequests, path) != m_LoadingRequests.end())
            continue;
        LoadRequest request(path);
        if (auto waiting = FindRequest(m_WaitLoadList, path); waiting != m_WaitLoadList.end())
            m_WaitLoadList.erase(waiting);
        StartInFlight(std::move(request), Platform::LoadOrder::First);
    }
}

void ResourcesManager::ResumeQueue()
{
    m_QueueHeld = false;
}

std::vector<std::string> ResourcesManager::WaitingPaths()
{
    std::vector<std::string> paths;
    for (const LoadRequest& request : m_WaitLoadList)
        paths.push_back(request.Path);
    return paths;
}

std::vector<std::string> ResourcesManager::LoadingPaths()
{
    std::vector<std::string> paths;
    for (const LoadRequest& request : m_LoadingRequests)
        paths.push_back(request.Path);
    return paths;
}

bool ResourcesManager::IsCached(const std::string& path)
{
    return m_SpriteCache.contains(path);
}

void ResourcesManager::UseAssetStore(Platform::AssetStore* store)
{
    for (LoadRequest& request : m_LoadingRequests)
        request.Abandon();
    m_WaitLoadList.clear();
    m_LoadingRequests.clear();
    m_SpriteCache.clear();
    m_QueueHeld = false;
    State().Store = store;
}

void ResourcesManager::Reset()
{
    UseAssetStore(nullptr);
    Setup& state = State();
    if (state.Done)
        AppEventFunctionCallback::UpdateEvent.Unsubscribe(state.UpdateHandler);
    state = Setup{};
}

}  // namespace Oskelt
