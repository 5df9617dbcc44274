// The music the music tool wrote, decoded the way the game plays it (SDL_mixer, into the mixer's
// 16-bit stereo format): six pieces, each 20 to 40 seconds, audible, and seamless where the
// loop joins its start.

#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(GeneratedMusic, EachPieceIsAnAudibleSeamlessLoopOfTwentyToFortySeconds)
{
    ASSERT_TRUE(Platform::AudioDevice::Get().IsOpen());
    ASSERT_EQ(Platform::AudioDevice::Get().OutputChannels(), 2);
    Platform::AssetStore store(std::vector<std::filesystem::path>{OSKELT_GENERATED_ASSET_DIR});
    std::set<long> lengths;
    for (const char* name : {"慢日常", "日常", "日常2", "欢乐", "抒情伤感", "紧张"}) {
        SCOPED_TRACE(name);
        const auto bytes = store.LoadBytes(Platform::AssetKind::Audio, std::string("BGM/") + name);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_LT(bytes->size(), 8u * 1024 * 1024);
        const auto clip = Platform::AudioClip::Decode(*bytes);
        EXPECT_GE(clip->Length(), 20.0f);
        EXPECT_LE(clip->Length(), 40.0f);
        lengths.insert(std::lround(clip->Length() * 1000));

        const Mix_Chunk* chunk = clip->NativeChunk();
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t frames = chunk->alen / 4;
        double sumSquares = 0;
        std::vector<int> steps;
        for (size_t i = 0; i + 1 < frames; ++i) {
            sumSquares += static_cast<double>(samples[i * 2]) * samples[i * 2];
            if (i % 5 == 0)
                steps.push_back(std::abs(samples[(i + 1) * 2] - samples[i * 2]));
        }
        EXPECT_GT(std::sqrt(sumSquares / frames), 1500.0) << "too quiet";
        // Where the loop joins, both channels move no more than the music itself does from one
        // sample to the next (the 99.9th percentile of its steps).
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const int ordinaryStep = steps[steps.size() * 999 / 1000];
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_LE(std::abs(samples[channel] - samples[(frames - 1) * 2 + channel]), ordinaryStep) << "channel " << channel;
    }
    EXPECT_EQ(lengths.size(), 6u) << "the pieces should differ in tempo and length";
}

}  // namespace
