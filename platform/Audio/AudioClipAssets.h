#pragma once
// Sounds of the application package as clips: `store.Load<AudioClip>("BGM/标题")` finds
// "BGM/标题.ogg" or ".wav" and decodes it whole; LoadAsync decodes on the store's background
// worker, so a long piece of music never holds up a frame. A file that is no readable sound
// makes the load fail with the decoder's message.

#include <memory>
#include <string_view>

namespace Platform {

class AssetStore;
class AudioClip;

class AudioClipAssets {
public:
    /// Opens the audio output (on this, the main, thread) and registers the AudioClip loader with `store`.
    static void RegisterLoaders(AssetStore& store);
    /// The sound at `path` in `store`'s roots as a clip streamed from its file (AudioClip::OpenStreamed),
    /// for long music; not cached. Null when it is missing; throws as OpenStreamed does.
    static std::shared_ptr<AudioClip> LoadStreamed(const AssetStore& store, std::string_view path);
};

}  // namespace Platform
