#pragma once
// Tiny WAV files made in the test, a temporary asset root holding them, and frame stepping by
// exact binary fractions of a second (so fades land exactly on their ends).

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Core/Runtime.h"

namespace AudioTest {

/// A 16-bit mono PCM WAV file of `seconds` of a quiet 440 Hz tone at `rate` samples per second, or
/// of the constant `level` when one is given (a known signal to follow through the mixer).
inline std::vector<uint8_t> MakeWav(double seconds, int rate = 8000, std::optional<int16_t> level = std::nullopt)
{
    const auto samples = static_cast<uint32_t>(std::lround(seconds * rate));
    std::vector<uint8_t> bytes;
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&bytes](const char* text) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(text[i]));
    };
    tag("RIFF");
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(static_cast<uint16_t>(level ? *level : static_cast<int16_t>(1000 * std::sin(i * 2 * 3.14159265 * 440 / rate))),
            2);
    return bytes;
}

inline std::filesystem::path MakeFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "oskelt-audio-XXXXXX").string();
    return mkdtemp(pattern.data());
}

/// A temporary folder that an asset store of its own reads, with the clip loader registered.
class TempAssetRoot {
public:
    TempAssetRoot() { Platform::AudioClipAssets::RegisterLoaders(Store); }
    ~TempAssetRoot()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    /// Writes any bytes to `resourcePath` + `extension`.
    void Write(const std::string& resourcePath, const std::vector<uint8_t>& bytes, const std::string& extension = ".wav")
    {
        const std::filesystem::path file = Root / (resourcePath + extension);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    /// Writes a clip of `seconds` at `resourcePath`.
    void AddClip(const std::string& resourcePath, double seconds) { Write(resourcePath, MakeWav(seconds)); }

    std::filesystem::path Root = MakeFolder();
    Platform::AssetStore Store{std::vector<std::filesystem::path>{Root}};
};

/// One frame: 1/64 s, exact in binary.
inline constexpr double c_Frame = 1.0 / 64;

/// Runs whole frames covering `seconds` (a multiple of 1/64 s).
inline void Advance(Platform::Runtime& core, double seconds)
{
    const auto frames = static_cast<int>(std::lround(seconds / c_Frame));
    for (int i = 0; i < frames; ++i)
        core.RunFrame(c_Frame);
}

/// Waits, in real time, up to two seconds for `done`: the mixer plays on its own thread.
inline bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// The tween library's default ease (out-quad) at progress `p`.
inline float OutQuad(float p) { return 1 - (1 - p) * (1 - p); }

// The device's final mix, as the speakers would get it: the last buffer in which every sample
// held one value, or -1 while the buffers are mixed (or silent). Set by RecordSteadyLevel, a
// post-mix hook (Mix_SetPostMix).
inline std::atomic<int> g_SteadyLevel{-1};

inline void RecordSteadyLevel(void*, uint8_t* stream, int length)
{
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    int level = count > 0 ? samples[0] : -1;
    for (int i = 1; i < count && level >= 0; ++i)
        if (samples[i] != level)
            level = -1;
    g_SteadyLevel = level > 0 ? level : -1;
}

}  // namespace AudioTest
