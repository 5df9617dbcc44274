#include "platform/Audio/AudioClipAssets.h"

#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioDevice.h"

namespace Platform {
namespace {

// What the worker hands the main thread: the clip is complete once decoded.
struct DecodedAudio {
    std::shared_ptr<AudioClip> Clip;
};

}  // namespace

void AudioClipAssets::RegisterLoaders(AssetStore& store)
{
    // Decoding converts to the output format, so the device must be open before any worker decodes.
    AudioDevice::Get();
    store.RegisterLoader<AudioClip, DecodedAudio>(
        AssetKind::Audio,
        [](std::span<const uint8_t> bytes) { return std::make_shared<DecodedAudio>(DecodedAudio{AudioClip::Decode(bytes)}); },
        [](DecodedAudio& decoded) { return decoded.Clip; });
}

std::shared_ptr<AudioClip> AudioClipAssets::LoadStreamed(const AssetStore& store, std::string_view path)
{
    const auto file = store.Resolve(AssetKind::Audio, path);
    return file ? AudioClip::OpenStreamed(*file) : nullptr;
}

}  // namespace Platform
