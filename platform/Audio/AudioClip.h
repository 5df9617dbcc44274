#pragma once
// A sound decoded whole, at load time, into the mixer's output format: it starts at once on any
// channel and several players can share it. Held by shared pointer; the samples are freed with
// the last holder (a player holds the clip it plays). A streamed clip (long music) holds no samples:
// each player reads its own position from the file as it plays.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "platform/Audio/WavStream.h"

struct Mix_Chunk;

namespace Platform {

class AudioClip {
public:
    /// Decodes a whole WAV or Ogg Vorbis file. Safe on a worker thread once the device is open;
    /// throws std::runtime_error when the bytes are no sound the mixer reads or the device is closed.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes);

    /// The sound in `file`, streamed from it when it is an uncompressed WAV file, else decoded whole
    /// as Decode does. Main thread or worker, once the device is open; throws std::runtime_error
    /// when the file cannot be read or is no sound the mixer reads.
    static std::shared_ptr<AudioClip> OpenStreamed(const std::filesystem::path& file);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Length in seconds.
    float Length() const { return m_Length; }
    /// Bytes of decoded samples held (0 for a streamed clip).
    uint32_t ByteCount() const;
    /// The decoded samples, for the mixer channels; null for a streamed clip.
    Mix_Chunk* NativeChunk() const { return m_Chunk; }
    /// True when players read the sound from its file as they play.
    bool IsStreamed() const { return m_Layout.has_value(); }
    /// A new playing position at the start of a streamed clip, in the output format; null for a
    /// clip decoded whole, or when the file can no longer be opened.
    std::unique_ptr<WavStream> OpenStream() const;

private:
    AudioClip(Mix_Chunk* chunk, float length) : m_Chunk(chunk), m_Length(length) {}

    Mix_Chunk* m_Chunk = nullptr;
    float m_Length;
    std::filesystem::path m_File;       // of a streamed clip
    std::optional<WavLayout> m_Layout;  // of a streamed clip
};

}  // namespace Platform
