/*
 * Follows volume from decibel faders to mixed samples. A mixer holds a tree of groups, each
 * addressed by its path, and exposed names map to the groups' faders. A group's gain is multiplied
 * with those of its ancestors, and a source multiplies its own volume by the result. The tests
 * check the arithmetic first and finally listen to the mixer's output to see that the same gains
 * arrive there.
 */
#include "platform/Audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioTestSupport.h"
#include "platform/Audio/Decibels.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"

using namespace Platform;

namespace {

std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups)
{
    std::vector<std::string> paths;
    for (const auto& group : groups)
        paths.push_back(group->Path());
    return paths;
}

// The game's layout: three groups under the root.
std::shared_ptr<AudioMixer> GameMixer()
{
    auto mixer = std::make_shared<AudioMixer>("Master");
    mixer->ExposeVolume("Master", mixer->Root());
    // AddGroup returns the new group, which is exposed under its own short name, so
    // SetFloat("BGM", ...) moves the fader of "Master/BGM".
    for (const char* name : {"BGM", "Voice", "Effect"})
        mixer->ExposeVolume(name, mixer->AddGroup("Master", name));
    return mixer;
}

}  // namespace

TEST(Decibels, ZeroIsUnityAndTheBottomOfTheFaderIsSilence)
{
    const struct {
        float Decibels;
        float Gain;
    } cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {20, 10}, {-79.9f, 0.00010116f}, {-80, 0}, {-200, 0}};
    // Gain is 10^(dB/20), so -20 dB gives 0.1. The tolerance is a thousandth of the expected gain,
    // which makes it zero for the silent cases: they must come out as exactly 0.
    for (const auto& c : cases)
        EXPECT_NEAR(DecibelsToGain(c.Decibels), c.Gain, c.Gain * 1e-3f) << c.Decibels << " dB";
    // A NaN level turns into silence, so it cannot spread into the products of gains.
    EXPECT_EQ(DecibelsToGain(std::nanf("")), 0.0f);
}

TEST(AudioMixer, GroupsAreFoundByWholeNamesInTheOrderAdded)
{
    auto mixer = GameMixer();
    mixer->AddGroup("Master/Effect", "UI");
    EXPECT_EQ(Paths(mixer->FindMatchingGroups("Master")),
              (std::vector<std::string>{"Master", "Master/BGM", "Master/Voice", "Master/Effect", "Master/Effect/UI"}));
    EXPECT_EQ(Paths(mixer->FindMatchingGroups("Master/Effect")),
              (std::vector<std::string>{"Master/Effect", "Master/Effect/UI"}));
    // "Master/BG" is a textual prefix of "Master/BGM" but names no whole group, and "BGM" alone
    // lacks the root, so both find nothing.
    EXPECT_TRUE(mixer->FindMatchingGroups("Master/BG").empty());
    EXPECT_TRUE(mixer->FindMatchingGroups("BGM").empty());

    // Refused in turn: a sibling's name used twice, an unknown parent, a separator within a name,
    // an exposed name already taken, and a group that belongs to another mixer.
    EXPECT_THROW(mixer->AddGroup("Master", "BGM"), std::invalid_argument);
    EXPECT_THROW(mixer->AddGroup("Nowhere", "X"), std::invalid_argument);
    EXPECT_THROW(mixer->AddGroup("Master", "A/B"), std::invalid_argument);
    EXPECT_THROW(mixer->ExposeVolume("BGM", mixer->Root()), std::invalid_argument);
    EXPECT_THROW(mixer->ExposeVolume("Other", AudioMixer().Root()), std::invalid_argument);
}

TEST(AudioMixer, ExposedFadersMultiplyDownThePath)
{
    auto mixer = GameMixer();
    auto bgm = mixer->FindMatchingGroups("Master/BGM").front();
    auto voice = mixer->FindMatchingGroups("Master/Voice").front();
    EXPECT_FLOAT_EQ(bgm->EffectiveGain(), 1.0f);

    EXPECT_TRUE(mixer->SetFloat("Master", -6.0206f));
    EXPECT_TRUE(mixer->SetFloat("BGM", -6.0206f));
    // Both faders stand at half, so 0.5 x 0.5 = 0.25 for BGM, while Voice, still at 0 dB, gets
    // only the root's 0.5.
    EXPECT_NEAR(bgm->EffectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(voice->EffectiveGain(), 0.5f, 1e-4f);

    // Silence anywhere on the path silences everything below it.
    EXPECT_TRUE(mixer->SetFloat("Master", -80));
    EXPECT_EQ(bgm->EffectiveGain(), 0.0f);
    EXPECT_EQ(voice->EffectiveGain(), 0.0f);

    float value = 1;
    // Reading a fader returns its own level in decibels, untouched by the silenced parent above
    // it.
    EXPECT_TRUE(mixer->GetFloat("BGM", value));
    EXPECT_FLOAT_EQ(value, -6.0206f);
    // An unknown exposed name is answered with false, not with an exception.
    EXPECT_FALSE(mixer->SetFloat("Music", 0));
    EXPECT_FALSE(mixer->GetFloat("Music", value));

    // The fader holds -80 to +20 dB.
    mixer->SetFloat("BGM", -500);
    mixer->GetFloat("BGM", value);
    EXPECT_EQ(value, -80.0f);
    mixer->SetFloat("BGM", 500);
    mixer->GetFloat("BGM", value);
    EXPECT_EQ(value, 20.0f);
}

TEST(AudioMixer, ASourceHearsItsVolumeTimesItsGroupAndFollowsChangesAtOnce)
{
    Runtime core;
    auto mixer = GameMixer();
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.5f);  // straight to the output

    source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Master/Voice").front());
    mixer->SetFloat("Voice", -6.0206f);
    // 0.5 from the source times 0.5 from Voice; the root's fader then halves it again to 0.125.
    EXPECT_NEAR(source->EffectiveVolume(), 0.25f, 1e-4f);
    mixer->SetFloat("Master", -6.0206f);
    EXPECT_NEAR(source->EffectiveVolume(), 0.125f, 1e-4f);
    mixer->SetFloat("Master", -80);
    EXPECT_EQ(source->EffectiveVolume(), 0.0f);

    // A group outlives its mixer for the sources that still hold it.
    mixer->SetFloat("Master", 0);
    // Drops the test's only reference to the mixer. The source still holds its group, whose fader
    // and path to the root keep working: 0.5 x 0.5 x 1 = 0.25.
    mixer.reset();
    EXPECT_NEAR(source->EffectiveVolume(), 0.25f, 1e-4f);
    EXPECT_EQ(source->OutputAudioMixerGroup()->Mixer(), nullptr);
}

TEST(AudioMixer, TheSourceAndGroupGainsReachTheMixedSamples)
{
    Runtime core;
    ASSERT_TRUE(AudioDevice::Get().IsOpen());
    AudioTest::TempAssetRoot assets;
    // A constant signal at the device's own rate: the mix is then that constant times the gain.
    assets.Write("Level", AudioTest::MakeWav(0.5, AudioDevice::Get().Frequency(), 16000));
    auto mixer = GameMixer();
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->SetClip(assets.Store.Load<AudioClip>("Level"));
    // Looping keeps the signal going for as long as the checks below need it.
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->SetOutputAudioMixerGroup(mixer->FindMatchingGroups("Master/Voice").front());
    mixer->SetFloat("Voice", -6.0206f);  // half

    // Cleared to a value none of the checks expect, so a level left from earlier cannot satisfy
    // the first one.
    AudioTest::g_SteadyLevel = -1;
    // SDL_mixer calls this hook with the finished mix, after channel volumes have been applied.
    // The hook is global to the process, so it is removed again at the end of the test.
    Mix_SetPostMix(AudioTest::RecordSteadyLevel, nullptr);
    source->Play();
    // Runs a frame on every poll, so the runtime keeps advancing while the audio side catches up.
    const auto steadyAt = [&](int level) {
        return AudioTest::WaitFor([&] {
            core.RunFrame(AudioTest::c_Frame);
            return AudioTest::g_SteadyLevel == level;
        });
    };
    EXPECT_TRUE(steadyAt(4000)) << "16000 x 0.5 x 0.5; last steady level " << AudioTest::g_SteadyLevel;
    // With the group back at unity only the source's volume is left: 16000 x 0.5 = 8000.
    mixer->SetFloat("Voice", 0);
    EXPECT_TRUE(steadyAt(8000)) << "the group's new gain reaches the samples; last steady level "
                                << AudioTest::g_SteadyLevel;
    // 16000 x 0.125 = 2000, with the group still at unity.
    source->SetVolume(0.125f);
    EXPECT_TRUE(steadyAt(2000)) << "and so does the source's; last steady level " << AudioTest::g_SteadyLevel;
    source->Stop();
    Mix_SetPostMix(nullptr, nullptr);
}
