// The music command on the audio manager: a half-second fade-in, the music before fading out over
// the new command's FadeOutTime, and an empty path that only fades out.

#include <gtest/gtest.h>

#include "game/Managers/AudioGameTestSupport.h"
#include "game/VNCore/Command/PlayBackGroundMusic.h"

using namespace Oskelt;

namespace {

// Plays music commands against an audio manager with made-up clips, moving time by hand and
// reading the volumes of the sources. Each command is preloaded before it executes, as the clip is
// looked up in that step. The source found under "BGM" is the current piece; the one it replaced
// has to be held by pointer to watch it fade out.
class BackGroundMusic : public AudioTest::AudioGame {
protected:
    // The asset store is set on the class, not on one command, so it has to be cleared again
    // before the fixture's Assets goes away.
    BackGroundMusic() { PlayBackGroundMusic::UseAssetStore(&Assets.Store); }
    ~BackGroundMusic() override { PlayBackGroundMusic::UseAssetStore(nullptr); }

    std::shared_ptr<PlayBackGroundMusic> Music(const std::string& path, float fadeOut)
    {
        auto command = std::make_shared<PlayBackGroundMusic>();
        command->Path = path;
        command->FadeOutTime = fadeOut;
        command->Preload();
        return command;
    }
};

TEST_F(BackGroundMusic, TheNextPieceFadesInOverHalfASecondWhileTheLastFadesOutOverItsFadeOutTime)
{
    Assets.AddClip("BGM/日常", 3.0);
    Assets.AddClip("BGM/紧张", 3.0);
    auto daily = Music("日常", 1);
    auto tense = Music("紧张", 2);

    daily->Execute();
    Platform::AudioSource* first = Long("BGM");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Loop());
    EXPECT_EQ(first->OutputAudioMixerGroup()->Path(), "Master/BGM");
    EXPECT_EQ(first->Volume(), 0.0f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(first->Volume(), 1.0f);

    tense->Execute();
    Platform::AudioSource* second = Long("BGM");
    ASSERT_NE(second, nullptr);
    // The two pieces overlap, so the new one needs a source of its own; sharing one would cut off
    // the fade-out.
    ASSERT_NE(second, first);
    // One second is half of the old piece's 2 s fade-out but twice the new one's 0.5 s fade-in.
    // The further 1.1 s makes 2.1 s and ends the fade-out.
    Advance(1.0);
    EXPECT_GT(first->Volume(), 0.0f) << "still fading out over 2 s";
    EXPECT_LT(first->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(second->Volume(), 1.0f);
    Advance(1.1);
    EXPECT_FALSE(first->IsPlaying());

    // No path: the music only fades out.
    Music("", 0.5)->Execute();
    // The fading source no longer counts as the current music, even though it still sounds for
    // half a second.
    EXPECT_EQ(Long("BGM"), nullptr);
    Advance(0.6);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(BackGroundMusic, APieceThatDoesNotExistIsLoggedAndOnlyStopsTheMusic)
{
    Assets.AddClip("BGM/日常", 3.0);
    Music("日常", 1)->Execute();
    auto missing = Music("不存在", 0);
    // The warning is there before Execute, because the lookup happens in Preload.
    EXPECT_TRUE(Log.Contains(Platform::LogLevel::Warning, "BGM/不存在"));
    missing->Execute();
    EXPECT_EQ(Long("BGM"), nullptr);
}

}  // namespace
