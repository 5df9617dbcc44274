/*
 * Writes a 44-byte RIFF header and the samples to a temporary file beside the target, then renames
 * it into place, so a write error detected on the stream leaves an earlier target as it was.
 */
#include "tools/musictool/WavFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace MusicTool {
namespace {

void Put32(std::ofstream& out, uint32_t value)
{
    // Low byte first, as RIFF requires, whatever the byte order of the host.
    const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 24)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, uint16_t value)
{
    const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, std::span<const int16_t> samples, int channels, int sampleRate)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
        // data chunk's header make 36.
        Put32(out, 36 + dataBytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1);  // PCM
        Put16(out, static_cast<uint16_t>(channels));
        Put32(out, static_cast<uint32_t>(sampleRate));
        // Bytes per second: 44100 * 2 channels * 2 bytes = 176400.
        Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
        Put16(out, static_cast<uint16_t>(channels * 2));
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, dataBytes);
        // Samples are little-endian in the file, as on the machines the game builds on.
        for (int16_t sample : samples)
            Put16(out, static_cast<uint16_t>(sample));
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
    }
    // The block above has closed the stream by now; Windows may refuse to rename a file that is
    // still open.
    std::filesystem::rename(temporary, file);
}

}  // namespace MusicTool
