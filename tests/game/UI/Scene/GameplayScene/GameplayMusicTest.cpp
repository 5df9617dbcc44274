// Music and voices in the gameplay scene through the real package (the pieces the build composes)
// and the dummy audio driver: a new piece fades in over half a second while the one before fades
// out over a second, and a line without a voice is looked up once and hinted once.

#include <gtest/gtest.h>

#include "game/Managers/SceneObjects/AudioManager.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioClipAssets.h"
#include "platform/Audio/AudioSource.h"

using namespace GameplayTest;

namespace {

class GameplayMusicTest : public GameplayFixture {
protected:
    GameplayMusicTest()
    {
        // The audio manager serves every scene, as the splash scene's kept object carries it.
        Platform::GameObject* kept = Platform::GameObject::Create("AudioManager");
        Audio = kept->AddComponent<Oskelt::AudioManager>();
        Audio->CurrentMixer = Oskelt::AudioManager::CreateMixer();
        Platform::World::Current().KeepAcrossLoads(*kept);
    }

    Platform::AudioSource* Music()
    {
        auto* handle = Audio->PlayingLongAudioSource.Find("BGM");
        return handle ? handle->Get() : nullptr;
    }

    Oskelt::AudioManager* Audio = nullptr;
};

std::string MusicLine(const std::string& piece) { return "Oskelt.Gameplay.Command.PlayBackGroundMusic:" + piece + ",,,\n"; }

TEST_F(GameplayMusicTest, EveryPieceTheEpisodesNameIsALoopingTuneInThePackage)
{
    Platform::AssetStore& store = Platform::AssetStore::Shared();
    Platform::AudioClipAssets::RegisterLoaders(store);
    for (const char* piece : {"慢日常", "日常", "日常2", "欢乐", "抒情伤感", "紧张"}) {
        const auto clip = store.Load<Platform::AudioClip>(std::string("BGM/") + piece);
        ASSERT_NE(clip, nullptr) << piece;
        EXPECT_GT(clip->Length(), 8.0f) << piece;
    }
}

TEST_F(GameplayMusicTest, TheNextPieceFadesInOverHalfASecondWhileTheOneBeforeFadesOutOverASecond)
{
    AddScript("Music", MusicLine("日常") + SayLine("", "放学的铃声响了。") + MusicLine("紧张") + SayLine("", "走廊尽头传来脚步声。"));
    StartWith("Music");
    Platform::AudioSource* daily = Music();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->IsPlaying());
    EXPECT_TRUE(daily->Loop());
    EXPECT_LT(daily->Volume(), 0.2f);
    Run(0.5);
    EXPECT_FLOAT_EQ(daily->Volume(), 1.0f);

    Run(1.0);  // the line typed to its end
    ClickAt();
    Platform::AudioSource* tense = Music();
    ASSERT_NE(tense, nullptr);
    ASSERT_NE(tense, daily);
    Run(0.5);
    EXPECT_FLOAT_EQ(tense->Volume(), 1.0f) << "faded in after half a second";
    EXPECT_GT(daily->Volume(), 0.0f) << "still fading out";
    EXPECT_TRUE(daily->IsPlaying());
    Run(0.6);
    EXPECT_FALSE(daily->IsPlaying());
    EXPECT_TRUE(tense->IsPlaying());
    EXPECT_FALSE(Log.Contains(Platform::LogLevel::Warning, "BGM/"));
}

TEST_F(GameplayMusicTest, ALineWithoutAVoiceIsHintedOnceHoweverOftenItIsLoaded)
{
    AddScript("Voices", SayLine("Serrin", "你听见了吗？") + SayLine("Serrin", "算了，走吧。"));
    StartWith("Voices");
    Host->QuickSave();
    Host->QuickLoad();
    Frame();
    Host->QuickLoad();
    Frame();
    int hints = 0;
    for (const auto& entry : Log.Entries) {
        hints += entry.Message.find("Voice/Voices/") != std::string::npos;
        EXPECT_NE(entry.Level, Platform::LogLevel::Error) << entry.Message;
    }
    EXPECT_EQ(hints, 2) << "one hint per line, naming both of its paths";
}

}  // namespace
