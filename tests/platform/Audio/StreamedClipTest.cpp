/*
 * Builds small WAV files byte by byte, writes them to a temporary asset root and checks the
 * streaming path at two levels. The lower tests parse a file's layout, open a stream on it in the
 * device's own format and count the bytes it yields. The upper ones load whole clips and play them
 * through audio sources on the real device. Those need an open audio device and run in real time,
 * because the mixer pulls samples on its own thread while the test polls.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioTestSupport.h"
#include "platform/Audio/WavStream.h"
#include "platform/Core/GameObject.h"

using namespace Platform;

namespace {

// A WAV file of `frames` frames of silence-free samples: `tag` 1 (integer PCM), 3 (float) or any
// other encoding, `bits` per sample, optionally with the extensible header and a chunk to skip.
std::vector<uint8_t> Wav(uint16_t tag, int bits, int channels, int rate, uint32_t frames, bool extensible = false)
{
    std::vector<uint8_t> bytes;
    // Appends the low `size` bytes of a value, least significant first, as WAV requires: put(40,
    // 4) gives 28 00 00 00 in hex.
    auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tagText = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    const uint32_t frameBytes = static_cast<uint32_t>(channels * bits / 8);
    tagText("RIFF");
    put(0, 4);  // readers do not rely on the RIFF size
    tagText("WAVE");
    // Chunks start on even offsets, so a size of 3 is followed by one pad byte that the size does
    // not count. A reader that skips exactly 3 bytes would look for "fmt " one byte too early.
    tagText("LIST");  // a chunk of an odd size, padded
    put(3, 4);
    bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
    tagText("fmt ");
    // The extensible header is 40 bytes: the plain 16, a 2-byte extension size and the 22 bytes it
    // announces. The format field then holds the marker 0xFFFE, and the real encoding moves into
    // the first two bytes of the 16-byte sub-format below.
    put(extensible ? 40 : 16, 4);
    put(extensible ? 0xFFFE : tag, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * frameBytes, 4);
    put(frameBytes, 2);
    put(static_cast<uint32_t>(bits), 2);
    if (extensible) {
        put(22, 2);
        put(static_cast<uint32_t>(bits), 2);
        put(0, 4);
        put(tag, 2);
        bytes.insert(bytes.end(), 14, 0);
    }
    tagText("data");
    put(frames * frameBytes, 4);
    for (uint32_t i = 0; i < frames * static_cast<uint32_t>(channels); ++i) {
        // Stays between 0.15 and 0.35 of full scale, so no sample is zero and none clips.
        const double value = 0.25 + 0.1 * std::sin(i * 0.01);
        if (tag == 3) {
            float sample = static_cast<float>(value);
            uint32_t raw = 0;
            // Copies the float's bit pattern into an integer so that `put` can write it; a cast
            // would convert the number instead.
            std::memcpy(&raw, &sample, 4);
            put(raw, 4);
        } else if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128, so 0.25 becomes 128 + 31.75, cut
            // to 159.
            put(static_cast<uint32_t>(128 + value * 127), 1);
        } else {
            // Wider samples are signed. The shift is done in 64 bits because 1 << 31 does not fit
            // an int; at 16 bits, 0.25 gives 0.25 * 32767, cut to 8191.
            put(static_cast<uint32_t>(static_cast<int64_t>(value * ((1LL << (bits - 1)) - 1))), bits / 8);
        }
    }
    return bytes;
}

// Bytes in one output frame, that is one sample for each channel. A 44100 Hz, 16-bit stereo device
// gives 176400 / 44100 = 4.
int OutputFrameBytes()
{
    const AudioDevice& device = AudioDevice::Get();
    return static_cast<int>(device.BytesPerSecond() / device.Frequency());
}

// Every byte the stream gives until it ends, read in mixing-pass sized pieces.
size_t ReadToEnd(WavStream& stream, bool loop, size_t limit)
{
    // A read shorter than the buffer marks the end of the stream. `limit` bounds a stream that
    // does not end; the total may pass it by less than one buffer.
    std::vector<uint8_t> buffer(4096);
    size_t total = 0;
    while (total < limit) {
        const size_t got = stream.Read(buffer.data(), buffer.size(), loop);
        total += got;
        if (got < buffer.size())
            break;
    }
    return total;
}

}  // namespace

// Each case overwrites the same asset, checks the parsed layout, then reads it once to the end and
// once as a loop. Two cases use the device's own rate, so that the rate needs no conversion
// whatever the device runs at.
TEST(WavStream, ReadsEveryIntegerAndFloatLayoutInTheOutputFormatAndLoops)
{
    AudioTest::TempAssetRoot assets;
    ASSERT_TRUE(AudioDevice::Get().IsOpen());
    const int rate = AudioDevice::Get().Frequency();
    const struct {
        const char* Name;
        uint16_t Tag;
        int Bits, Channels, Rate;
        bool Extensible;
    } cases[] = {
        {"s16 stereo at the output rate (no conversion)", 1, 16, 2, rate, false},
        {"s16 mono at 8 kHz", 1, 16, 1, 8000, false},
        {"u8 mono at 22 kHz", 1, 8, 1, 22050, false},
        {"s16 mono at 22 kHz", 1, 16, 1, 22050, false},
        {"u8 stereo at 44 kHz", 1, 8, 2, 44100, false},
        {"s16 stereo at 22 kHz", 1, 16, 2, 22050, false},
        {"s32 stereo, extensible header", 1, 32, 2, 48000, true},
        {"float stereo", 3, 32, 2, rate, false},
    };
    for (const auto& c : cases) {
        const double seconds = 0.3;
        // The cast may drop a fraction of a frame. At 8 kHz a whole frame is 0.125 ms, well inside
        // the 1 ms tolerance on the length below.
        const auto frames = static_cast<uint32_t>(seconds * c.Rate);
        assets.Write("Music", Wav(c.Tag, c.Bits, c.Channels, c.Rate, frames, c.Extensible));
        const auto file = assets.Store.Resolve(AssetKind::Audio, "Music");
        ASSERT_TRUE(file);
        const auto layout = ReadWavLayout(*file);
        ASSERT_TRUE(layout) << c.Name;
        EXPECT_EQ(layout->Channels, c.Channels) << c.Name;
        EXPECT_EQ(layout->Frequency, c.Rate) << c.Name;
        EXPECT_NEAR(layout->Seconds(), seconds, 1e-3) << c.Name;

        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        // Mix_QuerySpec returns 0 when no device is open. The stream is opened with exactly these
        // values, so its output can be measured in the device's bytes per second.
        ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
        auto once = WavStream::Open(*file, *layout, frequency, format, channels);
        ASSERT_NE(once, nullptr) << c.Name;
        // On a 44100 Hz, 16-bit stereo device this is 0.3 * 176400 = 52920 bytes, and the
        // tolerance below is 64 * 4 = 256 bytes.
        const double expected = seconds * AudioDevice::Get().BytesPerSecond();
        const size_t read = ReadToEnd(*once, false, 1 << 24);
        // A partial frame would shift the channels of whatever is mixed after it, so the total
        // must be a whole number of frames.
        EXPECT_EQ(read % static_cast<size_t>(OutputFrameBytes()), 0u) << c.Name;
        // Resampling may add or drop a few frames at the ends.
        EXPECT_NEAR(static_cast<double>(read), expected, 64.0 * OutputFrameBytes()) << c.Name;
        EXPECT_EQ(ReadToEnd(*once, false, 1 << 24), 0u) << c.Name << ": ended for good";

        auto looping = WavStream::Open(*file, *layout, frequency, format, channels);
        // Three and a half lengths make the stream pass its end three times and stop in the middle
        // of a pass.
        const size_t limit = static_cast<size_t>(3.5 * expected);
        EXPECT_GE(ReadToEnd(*looping, true, limit), limit) << c.Name << ": a loop never ends";
    }
}

// The layout reader must return nothing, rather than throw, for encodings it does not handle,
// empty data, foreign or truncated content and a missing file.
TEST(WavStream, OnlyUncompressedWavFilesAreStreamed)
{
    AudioTest::TempAssetRoot assets;
    const struct {
        const char* Name;
        std::vector<uint8_t> Bytes;
    } cases[] = {
        {"ADPCM", Wav(2, 4, 1, 8000, 100)},
        {"24-bit float", Wav(3, 24, 1, 8000, 100)},
        {"no samples", Wav(1, 16, 1, 8000, 0)},
        {"no WAV", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"cut in its header", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't'}},
    };
    for (const auto& c : cases) {
        // Each case is stored with the .wav extension, so the "OggS" bytes must be turned down by
        // their content, not by their name.
        assets.Write("Odd", c.Bytes);
        EXPECT_FALSE(ReadWavLayout(*assets.Store.Resolve(AssetKind::Audio, "Odd"))) << c.Name;
    }
    EXPECT_FALSE(ReadWavLayout(assets.Root / "missing.wav"));
}

// A streamed clip must report the same length as the fully decoded one although it holds no sample
// data. The two failures differ: a missing asset gives null, while a file that neither the stream
// nor the decoder accepts throws.
TEST(StreamedClip, KnowsItsLengthHoldsNoSamplesAndFallsBackToDecodingWhole)
{
    AudioTest::TempAssetRoot assets;
    assets.AddClip("BGM/标题", 0.25);
    auto streamed = AudioClipAssets::LoadStreamed(assets.Store, "BGM/标题");
    ASSERT_NE(streamed, nullptr);
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_EQ(streamed->NativeChunk(), nullptr);
    EXPECT_EQ(streamed->ByteCount(), 0u);
    EXPECT_NEAR(streamed->Length(), assets.Store.Load<AudioClip>("BGM/标题")->Length(), 0.001);

    EXPECT_EQ(AudioClipAssets::LoadStreamed(assets.Store, "BGM/Nothing"), nullptr);
    // A WAV the stream cannot read is left to the mixer's decoder, which refuses this one.
    assets.Write("BGM/Compressed", Wav(2, 4, 1, 8000, 100));
    EXPECT_THROW(AudioClipAssets::LoadStreamed(assets.Store, "BGM/Compressed"), std::runtime_error);
}

TEST(StreamedClip, PlaysThroughTheSourceAtItsGainEndsOnceAndLoopsForEver)
{
    Runtime core;
    ASSERT_TRUE(AudioDevice::Get().IsOpen());
    AudioTest::TempAssetRoot assets;
    // Written at the device's rate so that no resampling disturbs the constant level. At volume
    // 0.5 the value 16000 should reach the final mix as 8000.
    assets.Write("Level", AudioTest::MakeWav(0.5, AudioDevice::Get().Frequency(), 16000));
    assets.AddClip("Short", 0.05);

    auto* looping = GameObject::Create("Music")->AddComponent<AudioSource>();
    looping->SetClip(AudioClipAssets::LoadStreamed(assets.Store, "Level"));
    looping->SetLoop(true);
    looping->SetVolume(0.5f);
    // Reset before the hook is installed, so a level left by an earlier run cannot satisfy the
    // wait below.
    AudioTest::g_SteadyLevel = -1;
    Mix_SetPostMix(AudioTest::RecordSteadyLevel, nullptr);
    looping->Play();
    EXPECT_TRUE(AudioTest::WaitFor([&] { return AudioTest::g_SteadyLevel == 8000; }))
        << "the file's samples at half gain; last steady level " << AudioTest::g_SteadyLevel;

    // The tone plays over the looping clip and must end by itself. No frame is run in this test,
    // so its end comes from playback rather than from a frame step.
    auto* once = GameObject::Create("Jingle")->AddComponent<AudioSource>();
    once->SetClip(AudioClipAssets::LoadStreamed(assets.Store, "Short"));
    once->Play();
    EXPECT_TRUE(once->IsPlaying());
    ASSERT_TRUE(AudioTest::WaitFor([&] { return !once->IsPlaying(); }));
    EXPECT_EQ(once->Time(), 0.0f);

    // These waits follow one wrap of the 0.5 s clip: first in its early half, then past 0.3 s,
    // then below 0.2 s again. Without a restart the time could not fall back.
    ASSERT_TRUE(AudioTest::WaitFor([&] { return looping->Time() < 0.25f && looping->IsPlaying(); }));
    ASSERT_TRUE(AudioTest::WaitFor([&] { return looping->Time() > 0.3f; }));
    ASSERT_TRUE(AudioTest::WaitFor([&] { return looping->Time() < 0.2f; })) << "past its length it starts again";
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_TRUE(AudioTest::WaitFor([&] { return AudioTest::g_SteadyLevel == 8000; })) << "and still sounds";

    looping->Pause();
    EXPECT_FALSE(looping->IsPlaying());
    looping->UnPause();
    EXPECT_TRUE(looping->IsPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    // Removes the hook so that it does not go on recording the mixes of later tests.
    Mix_SetPostMix(nullptr, nullptr);
}
