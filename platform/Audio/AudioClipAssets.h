#pragma once
// Sounds of the application package as clips: `store.Load<AudioClip>("BGM/标题")` finds
// "BGM/标题.ogg" or ".wav" and decodes it whole; LoadAsync decodes on the store's background
// worker, so a long piece of music never holds up a frame. A file that is no readable sound
// makes the load fail with the decoder's message.

namespace Platform {

class AssetStore;

class AudioClipAssets {
public:
    /// Opens the audio output (on this, the main, thread) and registers the AudioClip loader with `store`.
    static void RegisterLoaders(AssetStore& store);
};

}  // namespace Platform
