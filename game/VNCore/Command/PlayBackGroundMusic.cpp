/*
 * Loads a looping music clip ahead of time and swaps it onto the music channel when the command
 * runs. Preload turns Path into the clip held in m_Clip, and Execute reads only that member, so
 * running without a successful preload fades the old music out and starts nothing.
 */
#include "game/VNCore/Command/PlayBackGroundMusic.h"

#include <exception>

#include "game/Managers/SceneObjects/AudioManager.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioClipAssets.h"

namespace Oskelt {

namespace {
constexpr float c_FadeInTime = 0.5f;
Platform::AssetStore* g_Store = nullptr;  // null: the application package
}  // namespace

void PlayBackGroundMusic::UseAssetStore(Platform::AssetStore* store) { g_Store = store; }

void PlayBackGroundMusic::Preload()
{
    // Dropped first, so a repeated preload with an empty or refused path cannot leave the earlier
    // clip behind to be played.
    m_Clip.reset();
    const std::string path = std::string("BGM/") + Path.ValueOrEmpty();
    if (Platform::IsNullOrEmpty(Path) || !Platform::ContainedPathProblem(path).empty())
        return;
    try {
        Platform::AssetStore& store = g_Store != nullptr ? *g_Store : Platform::AssetStore::Shared();
        Platform::AudioClipAssets::RegisterLoaders(store);
        m_Clip = store.Load<Platform::AudioClip>(path);
    } catch (const std::exception& error) {
        VNCore::LogWarning("加载音乐 " + path + " 失败：" + error.what());
    }
    if (!m_Clip)
        VNCore::LogWarning("加载音乐 " + path + " 失败");
}

void PlayBackGroundMusic::Execute()
{
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) {
        VNCore::LogWarning("AudioManager is not exist!");
        return;
    }
    audio->InterruptLongAudio(c_AudioKey, FadeOutTime);
    if (m_Clip)
        audio->PlayLongAudio(m_Clip, AudioType::BGM, c_AudioKey, true, c_FadeInTime, 1.0f);
}

}  // namespace Oskelt
