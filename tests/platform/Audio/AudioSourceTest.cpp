/*
 * Plays real clips through audio sources and checks when a source counts as playing, where its
 * time stands, and what stops it. A fixture supplies a short looping clip, a very short one-shot
 * clip, and a runtime for the game objects that carry the sources. Playback runs in real time, so
 * these tests poll or sleep, while the fade test advances the runtime's clock by hand.
 */
#include "platform/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Support/LogCapture.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioTestSupport.h"
#include "platform/Audio/AudioTweens.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"

using namespace Platform;
using AudioTest::Advance;
using AudioTest::OutQuad;
using AudioTest::WaitFor;

namespace {

class Sources : public testing::Test {
protected:
    Sources()
    {
        // The lengths matter to the sleeps in the tests: the loop lasts 50 ms and the blip 5 ms.
        Assets.AddClip("Loop", 0.05);
        Assets.AddClip("Blip", 0.005);
        Loop = Assets.Store.Load<AudioClip>("Loop");
        Blip = Assets.Store.Load<AudioClip>("Blip");
    }
    // The destructor body runs before the members are destroyed, so tweens are ended while the
    // runtime still exists.
    ~Sources() override { Tweens::KillAll(); }

    AudioSource* NewSource(std::shared_ptr<AudioClip> clip, bool loop)
    {
        auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return source;
    }

    // Members are destroyed in reverse order: the fixture's clip references go first, then the
    // runtime, and the asset store last.
    AudioTest::TempAssetRoot Assets;
    Runtime Core;
    std::shared_ptr<AudioClip> Loop;
    std::shared_ptr<AudioClip> Blip;
};

}  // namespace

TEST_F(Sources, AClipPlaysOnceAndEndsByItselfWhileALoopGoesOn)
{
    AudioSource* once = NewSource(Blip, false);
    AudioSource* looping = NewSource(Loop, true);
    once->Play();
    looping->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    ASSERT_TRUE(WaitFor([&] { return !once->IsPlaying(); }));
    // Time goes back to zero when a clip ends by itself, just as it does after Stop below.
    EXPECT_EQ(once->Time(), 0.0f);
    // Past its own length the loop still plays, its time within one loop.
    ASSERT_TRUE(WaitFor([&] { return looping->Time() > 0.0f; }));
    // 80 ms exceeds the loop's 50 ms, so a clip that played only once would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_GE(looping->Time(), 0.0f);
    EXPECT_LT(looping->Time(), Loop->Length());

    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    EXPECT_EQ(looping->Time(), 0.0f);
}

TEST_F(Sources, PausingHoldsTheSoundUntilUnpaused)
{
    AudioSource* source = NewSource(Loop, true);
    source->Play();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    const float held = source->Time();
    // Sleeping 60 ms is more than one 50 ms loop but no multiple of it, so a running clip would
    // not land on the held time again.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(source->Time(), held);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sources, ManyPlayAtOnceEachOnAChannelOfItsOwn)
{
    std::vector<AudioSource*> sources;
    // Forty is well above the 8 channels SDL_mixer starts with, so the sources can only all play
    // if more are allocated.
    for (int i = 0; i < 40; ++i) {
        sources.push_back(NewSource(Loop, true));
        sources.back()->Play();
    }
    for (AudioSource* source : sources)
        EXPECT_TRUE(source->IsPlaying());
    // Replaying one does not take over another's channel.
    sources[0]->Play();
    for (AudioSource* source : sources)
        EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Sources, NoClipADisabledSourceAndAChangedClipPlayNothing)
{
    // The capture has to exist before Play is called on the disabled source, or its warning would
    // be missed.
    TestSupport::LogCapture log;
    AudioSource* empty = NewSource(nullptr, false);
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());

    AudioSource* disabled = NewSource(Loop, true);
    disabled->SetEnabled(false);
    disabled->Play();
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not play a disabled audio source"));

    AudioSource* playing = NewSource(Loop, true);
    playing->Play();
    // Changing the clip stops playback at once; the new clip needs its own Play.
    playing->SetClip(nullptr);
    EXPECT_FALSE(playing->IsPlaying());

    // Deactivating the object stops it too.
    playing->SetClip(Loop);
    playing->Play();
    playing->GetGameObject().SetActive(false);
    EXPECT_FALSE(playing->IsPlaying());
}

TEST_F(Sources, AVolumeFadeRunsOnScaledTime)
{
    AudioSource* source = NewSource(Loop, true);
    source->Play();
    AudioTweens::Fade(*source, 0.0f, 1.0f);

    // At scale 0 the half second advanced below amounts to no scaled time, so the volume must not
    // move at all.
    Core.Clock().SetTimeScale(0);
    Advance(Core, 0.5);
    EXPECT_EQ(source->Volume(), 1.0f);

    // At scale 2, a quarter second counts as 0.5 s of the one-second fade. The easing applies to
    // that progress, so the remaining volume is 1 - OutQuad(0.5).
    Core.Clock().SetTimeScale(2);
    Advance(Core, 0.25);  // half the fade in scaled time
    EXPECT_NEAR(source->Volume(), 1 - OutQuad(0.5f), 1e-4f);

    // The fade dies with its source.
    Object::Destroy(&source->GetGameObject());
    // One more frame runs before the count is read, which leaves room for the destruction and the
    // tween's removal to take effect during it.
    Advance(Core, AudioTest::c_Frame);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
