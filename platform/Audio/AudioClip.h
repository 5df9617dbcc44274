#pragma once
// A sound decoded whole, at load time, into the mixer's output format: it starts at once on any
// channel and several players can share it. Held by shared pointer; the samples are freed with
// the last holder (a player holds the clip it plays).

#include <cstdint>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace Platform {

class AudioClip {
public:
    /// Decodes a whole WAV or Ogg Vorbis file. Safe on a worker thread once the device is open;
    /// throws std::runtime_error when the bytes are no sound the mixer reads or the device is closed.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Length in seconds.
    float Length() const { return m_Length; }
    /// Bytes of decoded samples.
    uint32_t ByteCount() const;
    /// The decoded samples, for the mixer channels.
    Mix_Chunk* NativeChunk() const { return m_Chunk; }

private:
    AudioClip(Mix_Chunk* chunk, float length) : m_Chunk(chunk), m_Length(length) {}

    Mix_Chunk* m_Chunk;
    float m_Length;
};

}  // namespace Platform
