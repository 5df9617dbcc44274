/*
 * Checks that audio clips load through the asset store, at once or in the background, with the
 * expected length, and that a missing file and an undecodable one are reported differently. A
 * temporary asset root supplies the files for each clip test, and the device test confirms that an
 * output is open.
 */
#include "platform/Audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/Audio/AudioDevice.h"
#include "platform/Audio/AudioTestSupport.h"

using namespace Platform;

TEST(AudioDevice, OpensOnTheDummyDriverInTests)
{
    AudioDevice& device = AudioDevice::Get();
    ASSERT_TRUE(device.IsOpen());
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // The driver's name is compared only when the environment asks for the dummy one, so the test
    // also holds on a machine with real output.
    if (driver && std::string(driver) == "dummy") {
        EXPECT_EQ(device.DriverName(), "dummy");
    }
    EXPECT_GT(device.BytesPerSecond(), 0);
}

TEST(AudioClip, IsDecodedWholeAndKnowsItsLength)
{
    AudioTest::TempAssetRoot assets;
    const struct {
        const char* Path;
        double Seconds;
    } cases[] = {{"Sound/短", 0.005}, {"Sound/Tick", 0.1}, {"Sound/Long", 1.5}};
    for (const auto& c : cases) {
        assets.AddClip(c.Path, c.Seconds);
        auto clip = assets.Store.Load<AudioClip>(c.Path);
        ASSERT_NE(clip, nullptr) << c.Path;
        // Resampling to the output rate may add or drop a frame.
        EXPECT_NEAR(clip->Length(), c.Seconds, 0.001) << c.Path;
    }
}

TEST(AudioClip, LoadsInTheBackgroundWithTheSameResult)
{
    AudioTest::TempAssetRoot assets;
    assets.AddClip("BGM/标题", 0.25);
    auto request = assets.Store.LoadAsync<AudioClip>("BGM/标题");
    ASSERT_TRUE(AudioTest::WaitFor([&] { return request.IsDone(); }));
    auto clip = request.Result();
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.25, 0.001);
    // Comparing the pointers shows that the direct load returns the very object the background
    // load produced, not an equal copy.
    EXPECT_EQ(assets.Store.Load<AudioClip>("BGM/标题"), clip);  // cached by the store
}

TEST(AudioClip, AMissingFileIsNoneAndANonSoundFails)
{
    AudioTest::TempAssetRoot assets;
    // A missing file yields null without throwing, whereas a file that exists but cannot be
    // decoded throws.
    EXPECT_EQ(assets.Store.Load<AudioClip>("Sound/Nothing"), nullptr);

    assets.Write("Sound/Broken", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'});
    try {
        assets.Store.Load<AudioClip>("Sound/Broken");
        FAIL() << "a file that is no sound loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot decode audio"), std::string::npos) << error.what();
    }
}
