/*
 * Follows audio sources through the manager's collections. A source leaves the idle queue to play
 * a short effect or to hold a flag as a long sound, belongs to no collection while it fades out,
 * and returns to the end of the queue. Fades and the collecting of finished sources happen as
 * frames advance, whereas the end of a clip is awaited with WaitFor, so tests wait first and then
 * advance one frame.
 */
#include "game/Managers/SceneObjects/AudioManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Managers/AudioGameTestSupport.h"
#include "game/Settings/AudioSettings.h"

using namespace Oskelt;
using AudioTest::OutQuad;
using AudioTest::WaitFor;
using Platform::AudioSource;

namespace {

using AudioOutput = AudioTest::AudioGame;

}  // namespace

TEST_F(AudioOutput, WakingFillsThePoolAndTheFirstFrameSetsTheMixer)
{
    ASSERT_EQ(Manager->IdleAudioSource.size(), 8u);
    for (const auto& handle : Manager->IdleAudioSource) {
        ASSERT_TRUE(handle);
        EXPECT_EQ(handle->GetGameObject().Name(), "AudioSource");
        EXPECT_EQ(handle->GetTransform().Parent(), &Manager->GetTransform());
        EXPECT_FALSE(handle->IsPlaying());
    }
    // Waking leaves the mixer at its initial level; the volume settings are applied in the first
    // frame.
    EXPECT_EQ(Parameter("BGM"), 0.0f);

    Advance(AudioTest::c_Frame);
    EXPECT_FLOAT_EQ(Parameter("Master"), 0.0f);
    // Decibels are 20 * log10(volume): 0.4 gives about -7.96, 0.2 about -13.98 and 1 gives 0.
    EXPECT_NEAR(Parameter("BGM"), -7.9588f, 1e-3f);     // 0.4
    EXPECT_NEAR(Parameter("Effect"), -13.9794f, 1e-3f);  // 0.2
    EXPECT_FLOAT_EQ(Parameter("Voice"), 0.0f);
}

TEST_F(AudioOutput, VolumeSettingsReachTheMixerInDecibelsOnlyWhenUpdated)
{
    Advance(AudioTest::c_Frame);
    AudioSettings& settings = AudioSettings::Instance();
    settings.MainVolume.SetValue(1);
    settings.MusicVolume.SetValue(0.5f);
    settings.SoundVolume.SetValue(0);
    settings.VoiceVolume.SetValue(-1);
    EXPECT_NEAR(Parameter("BGM"), -7.9588f, 1e-3f);  // a setting alone changes nothing heard

    Manager->UpdateVolume();
    EXPECT_FLOAT_EQ(Parameter("Master"), 0.0f);
    EXPECT_NEAR(Parameter("BGM"), -6.0206f, 1e-4f);
    // Zero has no logarithm, so zero and negative volumes both end at the floor of -80 dB.
    EXPECT_FLOAT_EQ(Parameter("Effect"), -80.0f);
    EXPECT_FLOAT_EQ(Parameter("Voice"), -80.0f);
}

TEST_F(AudioOutput, NineShortEffectsAtOnceGrowThePoolByOneForGood)
{
    // Nine is one more than the pool of eight holds, so the last call has to create a source.
    auto blip = Clip("Sound/Click", 0.005);
    for (int i = 0; i < 9; ++i)
        Manager->PlayShortAudio(blip);
    EXPECT_TRUE(Manager->IdleAudioSource.empty());
    ASSERT_EQ(Manager->PlayingShortAudioSource.size(), 9u);
    EXPECT_EQ(Manager->GetTransform().ChildCount(), 9);
    for (const auto& handle : Manager->PlayingShortAudioSource) {
        EXPECT_EQ(handle->OutputAudioMixerGroup()->Path(), "Master/Effect");
        EXPECT_FALSE(handle->Loop());
    }

    // The clips have to finish before the frame below, since a source goes back to the pool only
    // when the manager finds that it has stopped.
    ASSERT_TRUE(WaitFor([&] {
        for (const auto& handle : Manager->PlayingShortAudioSource)
            if (handle->IsPlaying())
                return false;
        return true;
    }));
    Advance(AudioTest::c_Frame);
    EXPECT_TRUE(Manager->PlayingShortAudioSource.empty());
    ASSERT_EQ(Manager->IdleAudioSource.size(), 9u);
    for (const auto& handle : Manager->IdleAudioSource)
        EXPECT_EQ(handle->Clip(), nullptr);

    for (int i = 0; i < 9; ++i)
        Manager->PlayShortAudio(blip);
    // The second round reuses all nine sources and creates no tenth.
    EXPECT_EQ(Manager->GetTransform().ChildCount(), 9);
}

TEST_F(AudioOutput, ATakenFlagKeepsItsSoundAndRefusesTheNewOne)
{
    auto first = Clip("BGM/A", 0.05);
    auto second = Clip("BGM/B", 0.05);
    Manager->PlayLongAudio(first, AudioType::BGM, "BGM", true, 0, 1);
    AudioSource* playing = Long("BGM");
    ASSERT_NE(playing, nullptr);

    Manager->PlayLongAudio(second, AudioType::BGM, "BGM", true, 0, 1);
    EXPECT_EQ(Long("BGM"), playing);
    EXPECT_EQ(playing->Clip(), first);
    EXPECT_TRUE(playing->IsPlaying());
    // One source of eight is in use. The refused sound must not take another from the pool, or it
    // would be lost to later sounds.
    EXPECT_EQ(Manager->IdleAudioSource.size(), 7u);

    // Interrupting a flag that nobody holds changes nothing.
    Manager->InterruptLongAudio("Nothing", 0.5f);
    EXPECT_EQ(Manager->PlayingLongAudioSource.Count(), 1u);
    EXPECT_EQ(Manager->IdleAudioSource.size(), 7u);
}

TEST_F(AudioOutput, TwoTracksCrossFadeOnTwoSources)
{
    Advance(AudioTest::c_Frame);  // mixer levels set: music at 0.4
    Manager->PlayLongAudio(Clip("BGM/Old", 0.05), AudioType::BGM, "BGM", true, 0.5f, 1);
    Advance(1.0);
    AudioSource* old = Long("BGM");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Volume(), 1.0f);

    // The interrupt frees the flag at once, although the old source still fades. Without that, the
    // new track would be refused, as a taken flag keeps its sound.
    Manager->InterruptLongAudio("BGM", 0.5f);
    Manager->PlayLongAudio(Clip("BGM/New", 0.05), AudioType::BGM, "BGM", true, 0.5f, 1);
    AudioSource* fresh = Long("BGM");
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, old);
    EXPECT_FALSE(IsIdle(old));  // fading: in no collection

    Advance(0.25);
    EXPECT_TRUE(old->IsPlaying());
    EXPECT_TRUE(fresh->IsPlaying());
    // Halfway through the fade OutQuad(0.5) is 0.75, so the old track is at 0.25 and the new one
    // at 0.75.
    EXPECT_NEAR(old->Volume(), 1 - OutQuad(0.5f), 1e-4f);
    EXPECT_NEAR(fresh->Volume(), OutQuad(0.5f), 1e-4f);
    EXPECT_EQ(fresh->OutputAudioMixerGroup()->Path(), "Master/BGM");
    // The heard level also includes the music group's 0.4: 0.75 * 0.4 = 0.3.
    EXPECT_NEAR(fresh->EffectiveVolume(), OutQuad(0.5f) * 0.4f, 1e-4f);

    Advance(0.25);
    EXPECT_FALSE(old->IsPlaying());
    EXPECT_TRUE(IsIdle(old));
    // The volume is back at 1 once the source is pooled, so its next user does not start silent.
    EXPECT_EQ(old->Volume(), 1.0f);
    EXPECT_EQ(old->Clip(), nullptr);
    EXPECT_EQ(Manager->IdleAudioSource.back().Get(), old);
    EXPECT_EQ(fresh->Volume(), 1.0f);
    EXPECT_EQ(Long("BGM"), fresh);
    EXPECT_TRUE(fresh->IsPlaying());
}

TEST_F(AudioOutput, AnInterruptDuringAFadeInFadesOutFromTheVolumeReached)
{
    Manager->PlayLongAudio(Clip("BGM/A", 0.05), AudioType::BGM, "BGM", true, 1.0f, 0.8f);
    AudioSource* source = Long("BGM");
    EXPECT_EQ(source->Volume(), 0.0f);
    Advance(0.5);
    // 0.8 * 0.75 = 0.6 is reached when the interrupt comes. Half of the fade-out then leaves 0.6 *
    // 0.25 = 0.15; starting from the target of 0.8 would make an audible jump.
    const float reached = 0.8f * OutQuad(0.5f);
    EXPECT_NEAR(source->Volume(), reached, 1e-4f);

    Manager->InterruptLongAudio("BGM", 0.5f);
    Advance(0.25);
    EXPECT_NEAR(source->Volume(), reached * (1 - OutQuad(0.5f)), 1e-4f);
    Advance(0.25);
    EXPECT_TRUE(IsIdle(source));
    EXPECT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioOutput, FadesFollowTheTimeScale)
{
    Manager->PlayLongAudio(Clip("BGM/A", 0.05), AudioType::BGM, "BGM", true, 1.0f, 1);
    AudioSource* source = Long("BGM");

    Core.Clock().SetTimeScale(0);  // a menu pauses the story: the fade holds
    Advance(0.5);
    EXPECT_EQ(source->Volume(), 0.0f);

    Core.Clock().SetTimeScale(2);  // skipping: twice as fast
    Advance(0.25);
    // A quarter second at double speed covers half of the one-second fade.
    EXPECT_NEAR(source->Volume(), OutQuad(0.5f), 1e-4f);
    Advance(0.25);
    EXPECT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioOutput, AnInterruptWithoutFadeStopsAtOnce)
{
    Manager->PlayLongAudio(Clip("BGM/A", 0.05), AudioType::BGM, "BGM", true, 1.0f, 1);
    AudioSource* source = Long("BGM");
    Advance(0.25);
    // With no fade time the source is stopped and pooled within the call, before any frame runs.
    Manager->InterruptLongAudio("BGM", 0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_EQ(Manager->IdleAudioSource.back().Get(), source);
    // A fade-in that was still running would keep changing the volume of a source already back in
    // the pool.
    const float stopped = source->Volume();
    Advance(1.0);  // the fade-in was killed with it
    EXPECT_EQ(source->Volume(), stopped);
}

TEST_F(AudioOutput, ALongSoundFreesItsFlagInTheFrameAfterItEnds)
{
    // No clip: nothing plays and the flag is free after one frame.
    Manager->PlayLongAudio(nullptr, AudioType::BGM, "BGM", true, 0.5f, 1);
    // The flag is taken even without a clip, until the next frame finds that nothing is playing.
    ASSERT_NE(Long("BGM"), nullptr);
    Advance(AudioTest::c_Frame);
    EXPECT_EQ(Long("BGM"), nullptr);
    EXPECT_EQ(Manager->IdleAudioSource.size(), 8u);

    // A voice that is not looped ends by itself.
    Manager->PlayLongAudio(Clip("Voice/E01/其他/1", 0.005), AudioType::Voice, "VOICE", false, 0, 1);
    AudioSource* voice = Long("VOICE");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->OutputAudioMixerGroup()->Path(), "Master/Voice");
    ASSERT_TRUE(WaitFor([&] { return !voice->IsPlaying(); }));
    Advance(AudioTest::c_Frame);
    EXPECT_EQ(Long("VOICE"), nullptr);
    EXPECT_EQ(Manager->IdleAudioSource.back().Get(), voice);
    EXPECT_EQ(voice->Clip(), nullptr);
}

TEST_F(AudioOutput, AMixerWithoutTheGroupFailsBeforeASourceLeavesThePool)
{
    // This mixer has only the master group, so looking up the effect or voice group fails. The
    // lookup has to come before a source is dequeued, or each failed call would shrink the pool.
    Manager->CurrentMixer = std::make_shared<Platform::AudioMixer>("Master");
    EXPECT_THROW(Manager->PlayShortAudio(Clip("Sound/Click", 0.005)), std::runtime_error);
    EXPECT_THROW(Manager->PlayLongAudio(nullptr, AudioType::Voice, "VOICE", false, 0, 1), std::runtime_error);
    EXPECT_EQ(Manager->IdleAudioSource.size(), 8u);
    EXPECT_TRUE(Manager->PlayingLongAudioSource.Empty());

    // A missing parameter is logged and does not throw, whereas having no mixer at all is a logic
    // error.
    Manager->UpdateVolume();
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Error, "The audio mixer exposes no parameter \"BGM\""));

    Manager->CurrentMixer.reset();
    EXPECT_THROW(Manager->UpdateVolume(), std::logic_error);
}
