#pragma once
// PCM WAV files: 16-bit interleaved samples with a RIFF header.

#include <cstdint>
#include <filesystem>
#include <span>

namespace MusicTool {

/// Writes `samples` (interleaved, `channels` per frame) as a WAV file; throws std::runtime_error.
void WriteWav(const std::filesystem::path& file, std::span<const int16_t> samples, int channels, int sampleRate);

}  // namespace MusicTool
