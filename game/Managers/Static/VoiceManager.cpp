#include "game/Managers/Static/VoiceManager.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <unordered_map>

#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/Managers/Static/CharacterManager.h"
#include "game/Utils/Extension.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {
namespace {

constexpr const char* c_OtherVoiceFolder = "其他";
constexpr float c_InterruptFadeTime = 0.5f;
// With the extension the store adds (".ogg", ".wav").
constexpr std::size_t c_MaxFileNameBytes = 255 - 4;

struct VoiceState {
    std::unordered_map<std::string, std::shared_ptr<Platform::AudioClip>> Cache;
    Platform::AssetStore* Store = nullptr;            // null: the application package
    Platform::AssetStore* RegisteredStore = nullptr;  // the store the clip loader was given to
};

VoiceState& State()
{
    static VoiceState state;
    return state;
}

Platform::AssetStore& Store()
{
    VoiceState& state = State();
    Platform::AssetStore& store = state.Store ? *state.Store : Platform::AssetStore::Shared();
    if (state.RegisteredStore != &store) {
        Platform::AudioClipAssets::RegisterLoaders(store);
        state.RegisteredStore = &store;
    }
    return store;
}

// Why `path` cannot name a voice file, or empty when it can: the contained-path rules, and no
// component longer than a file name may be (a long line's text).
std::string_view VoicePathProblem(std::string_view path)
{
    if (std::string_view problem = Platform::ContainedPathProblem(path); !problem.empty())
        return problem;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end - start > c_MaxFileNameBytes)
            return "its file name would be longer than 255 bytes";
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string VoiceManager::GetVoicePath(const Platform::NullableString& voiceKey, const std::string& scriptName,
                                       const std::string& fileName)
{
    const std::string folder = Platform::IsNullOrEmpty(voiceKey) ? c_OtherVoiceFolder : voiceKey.Value();
    return "Voice/" + scriptName + "/" + folder + "/" + fileName;
}

std::shared_ptr<Platform::AudioClip> VoiceManager::LoadVoice(const Platform::NullableString& voiceKey,
                                                             const std::string& scriptName, int index,
                                                             const std::string& rawText)
{
    const std::string indexPath = GetVoicePath(voiceKey, scriptName, Platform::FormatInt(index));
    const std::string textPath = GetVoicePath(voiceKey, scriptName, Extension::DeleteSpecialCharacters(rawText));
    std::shared_ptr<Platform::AudioClip> clip = LoadWithCache(indexPath);
    if (!clip)
        clip = LoadWithCache(textPath);
    return clip;
}

void VoiceManager::PlayVoice(const Platform::NullableString& voiceKey, const std::string& scriptName, int index,
                             const std::string& rawText)
{
    std::shared_ptr<Platform::AudioClip> clip = LoadVoice(voiceKey, scriptName, index, rawText);
    if (!clip)
        return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        Platform::Log::Warning("AudioManager is not exist!");
        return;
    }
    audio->InterruptLongAudio(c_AudioKey, c_InterruptFadeTime);
    const float volume = CharacterManager::GetVoiceVolume(voiceKey);
    audio->PlayLongAudio(std::move(clip), AudioType::Voice, c_AudioKey, false, 0.0f, volume);
}

void VoiceManager::InterruptVoice()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->InterruptLongAudio(c_AudioKey, c_InterruptFadeTime);
}

void VoiceManager::FreeCache() { State().Cache.clear(); }

void VoiceManager::UseAssetStore(Platform::AssetStore* store)
{
    VoiceState& state = State();
    state.Store = store;
    state.RegisteredStore = nullptr;
    state.Cache.clear();
}

std::shared_ptr<Platform::AudioClip> VoiceManager::LoadWithCache(const std::string& path)
{
    VoiceState& state = State();
    if (auto cached = state.Cache.find(path); cached != state.Cache.end())
        return cached->second;

    // Every way a path can fail to name a clip is a miss, cached like any other, so a line's
    // text (which the fallback path is built from) can never stop the line.
    std::shared_ptr<Platform::AudioClip> clip;
    if (std::string_view problem = VoicePathProblem(path); !problem.empty()) {
        // A line without text gives a path ending in "/": it simply has no text-named clip.
        if (!path.ends_with('/'))
            Platform::Log::Warning("The voice path \"" + path + "\" names no file (" + std::string(problem) +
                                   "); the line has no voice there");
    } else {
        try {
            clip = Store().Load<Platform::AudioClip>(path);
        } catch (const std::exception& error) {
            Platform::Log::Warning("The voice " + path + " could not be loaded (" + error.what() +
                                   "); the line has no voice there");
        }
    }
    // Misses are kept too, so the package is asked only once per path.
    state.Cache.emplace(path, clip);
    return clip;
}

}  // namespace Oskelt
