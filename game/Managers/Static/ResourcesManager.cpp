#include "game/Managers/Static/ResourcesManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/VNCore/SharedData/Character/CharacterData.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"

namespace Oskelt {
namespace {

struct Setup {
    bool Done = false;
    int UpdateHandler = 0;
    Platform::AssetStore* Store = nullptr;            // null: the application package
    Platform::AssetStore* RegisteredStore = nullptr;  // the store the picture loader was given to
};

Setup& State()
{
    static Setup setup;
    return setup;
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

bool IsBackGround(const std::string& path)
{
    return path.starts_with("BackGround/") && !path.ends_with("_Blend");
}

// The background at c_BackGroundScale, measuring as many world units as the full picture. The
// full-size texture goes from the package's cache too, so nothing holds it any more.
std::shared_ptr<Platform::Sprite> ReducedBackGround(const std::string& path,
                                                    const std::shared_ptr<Platform::Texture2D>& texture,
                                                    Platform::AssetStore& package)
{
    const float scale = ResourcesManager::c_BackGroundScale;
    const int width = std::max(1, static_cast<int>(std::lround(texture->Width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(texture->Height() * scale)));
    auto reduced = std::make_shared<Platform::RenderTexture>(width, height);
    reduced->Name = path;
    Platform::Graphics::Blit(texture.get(), reduced.get());
    package.Unload<Platform::Texture2D>(path);
    return Platform::Sprite::Create(std::move(reduced), 100.0f * static_cast<float>(width) / texture->Width());
}

}  // namespace

std::unordered_map<std::string, std::shared_ptr<Platform::Sprite>> ResourcesManager::m_SpriteCache;
std::vector<ResourcesManager::LoadRequest> ResourcesManager::m_WaitLoadList;
std::vector<ResourcesManager::LoadRequest> ResourcesManager::m_LoadingRequests;

void ResourcesManager::LoadRequest::StartLoad()
{
    Request = Package().LoadAsync<Platform::Texture2D>(Path);
}

Platform::AssetStore& ResourcesManager::Package()
{
    Setup& state = State();
    Platform::AssetStore& store = state.Store ? *state.Store : Platform::AssetStore::Shared();
    if (state.RegisteredStore != &store) {
        Platform::TextureAssets::RegisterLoaders(store);
        state.RegisteredStore = &store;
    }
    return store;
}

void ResourcesManager::SetUp()
{
    Setup& state = State();
    if (state.Done)
        return;
    state.Done = true;
    m_SpriteCache.clear();
    m_WaitLoadList.clear();
    m_LoadingRequests.clear();
    state.UpdateHandler = AppEventFunctionCallback::UpdateEvent.Subscribe([] { OnUpdate(); });
}

std::shared_ptr<Platform::Sprite> ResourcesManager::CacheResult(const std::string& path,
                                                                const std::shared_ptr<Platform::Texture2D>& texture)
{
    std::shared_ptr<Platform::Sprite> sprite;
    if (texture) {
        sprite = IsBackGround(path) ? ReducedBackGround(path, texture, Package()) : Platform::Sprite::Create(texture);
        sprite->Name = path;
    }
    m_SpriteCache.insert_or_assign(path, sprite);
    if (!sprite)
        WarnMiss(path);
    return sprite;
}

void ResourcesManager::OnUpdate()
{
    // Newest first, so that removing a finished request leaves the ones still to visit in place.
    for (size_t i = m_LoadingRequests.size(); i-- > 0;) {
        LoadRequest& request = m_LoadingRequests[i];
        if (!request.Request.IsDone())
            continue;
        std::shared_ptr<Platform::Texture2D> texture;
        try {
            texture = request.Request.Result();
        } catch (const std::exception& error) {
            NoteReason(request.Path, error);
        }
        CacheResult(request.Path, texture);
        m_LoadingRequests.erase(m_LoadingRequests.begin() + static_cast<std::ptrdiff_t>(i));
    }
    while (m_LoadingRequests.size() < static_cast<size_t>(c_MaxLoadCount) && !m_WaitLoadList.empty()) {
        LoadRequest request = std::move(m_WaitLoadList.front());
        m_WaitLoadList.erase(m_WaitLoadList.begin());
        try {
            request.StartLoad();
        } catch (const std::exception& error) {
            // A path the package refuses never reaches the worker: it is a miss at once.
            NoteReason(request.Path, error);
            CacheResult(request.Path, nullptr);
            continue;
        }
        m_LoadingRequests.push_back(std::move(request));
    }
}

void ResourcesManager::PreloadSprite(const std::string& path)
{
    SetUp();
    if (m_SpriteCache.contains(path))
        return;
    m_WaitLoadList.emplace_back(path);
}

std::shared_ptr<Platform::Sprite> ResourcesManager::GetSprite(const std::string& path)
{
    SetUp();
    if (auto cached = m_SpriteCache.find(path); cached != m_SpriteCache.end())
        return cached->second;
    auto waiting = std::find_if(m_WaitLoadList.begin(), m_WaitLoadList.end(),
                                [&](const LoadRequest& request) { return request.Path == path; });
    if (waiting != m_WaitLoadList.end())
        m_WaitLoadList.erase(waiting);
    // A load of it already in flight is given up: it would decode the picture a second time and
    // replace the one answered now, which the caller shows, with a copy.
    std::erase_if(m_LoadingRequests, [&](LoadRequest& request) {
        if (request.Path != path)
            return false;
        request.Request.Abandon();
        return true;
    });
    std::shared_ptr<Platform::Texture2D> texture;
    try {
        texture = Package().Load<Platform::Texture2D>(path);
    } catch (const std::exception& error) {
        NoteReason(path, error);
    }
    return CacheResult(path, texture);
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
        request.Request.Abandon();
    m_LoadingRequests.clear();
    m_SpriteCache.clear();
    Package().UnloadUnused();
}

void ResourcesManager::PreloadSpritesFirst(const std::vector<std::string>& paths)
{
    SetUp();
    std::vector<LoadRequest> first;
    const auto isFirst = [&first](const std::string& path) {
        return std::any_of(first.begin(), first.end(), [&path](const LoadRequest& request) { return request.Path == path; });
    };
    for (const std::string& path : paths) {
        const bool inFlight = std::any_of(m_LoadingRequests.begin(), m_LoadingRequests.end(),
                                          [&path](const LoadRequest& request) { return request.Path == path; });
        if (!m_SpriteCache.contains(path) && !inFlight && !isFirst(path))
            first.emplace_back(path);
    }
    std::erase_if(m_WaitLoadList, [&isFirst](const LoadRequest& request) { return isFirst(request.Path); });
    m_WaitLoadList.insert(m_WaitLoadList.begin(), std::make_move_iterator(first.begin()),
                          std::make_move_iterator(first.end()));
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
        request.Request.Abandon();
    m_WaitLoadList.clear();
    m_LoadingRequests.clear();
    m_SpriteCache.clear();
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
