#pragma once
// The samples of an uncompressed WAV file read from disk as they are played, converted to the
// mixer's output format: long music costs a few kilobytes instead of its whole decoded length.
// One stream is one playing position; it belongs to the mixer thread once playing.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

struct _SDL_AudioStream;

namespace Platform {

/// Where a WAV file's samples lie and how they are stored.
struct WavLayout {
    int Frequency = 0;
    uint16_t Format = 0;  // an SDL audio format
    int Channels = 0;
    uint64_t DataOffset = 0;
    uint64_t DataBytes = 0;

    int FrameBytes() const;
    double Seconds() const;
};

/// The layout of `file` when it is a WAV file of 8, 16 or 32-bit integer or 32-bit float PCM
/// samples; nullopt for anything else (compressed WAV, another format), which is decoded whole.
std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& file);

class WavStream {
public:
    /// A stream of `file` (of `layout`) from its start, converted to the given output format;
    /// null when the file cannot be opened or SDL cannot convert between the formats.
    static std::unique_ptr<WavStream> Open(const std::filesystem::path& file, const WavLayout& layout,
                                           int outFrequency, uint16_t outFormat, int outChannels);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    /// Writes up to `length` bytes of the next output samples to `buffer`, going back to the start
    /// at the end when `loop`; returns how many were written (fewer only once the sound has ended
    /// or the file can no longer be read).
    size_t Read(uint8_t* buffer, size_t length, bool loop);

private:
    WavStream() = default;
    // Up to `length` bytes of the file's own samples from the read position; 0 at the end.
    size_t ReadSource(uint8_t* buffer, size_t length);
    void Rewind();

    std::FILE* m_File = nullptr;
    WavLayout m_Layout;
    uint64_t m_Position = 0;  // bytes of samples read
    _SDL_AudioStream* m_Converter = nullptr;  // null when the file is in the output format
    bool m_Flushed = false;
};

}  // namespace Platform
