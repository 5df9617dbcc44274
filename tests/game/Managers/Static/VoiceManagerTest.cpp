/*
 * Drives VoiceManager's static calls in three stages: building a voice's path, finding its clip,
 * and playing or interrupting it. Clips go into the fixture's assets under the very paths the
 * lookup will ask for, and the playing voice is read back as the audio source held under
 * c_AudioKey. Lookups are remembered, misses included, so a clip must be added before its first
 * lookup or it stays unfound until FreeCache. Time moves only through Advance, which lets the
 * fades be checked at exact moments.
 */
#include "game/Managers/Static/VoiceManager.h"

#include <gtest/gtest.h>

#include "game/Managers/AudioGameTestSupport.h"
#include "game/Settings/AudioSettings.h"

using namespace Oskelt;
using Platform::AudioSource;
using Platform::LogLevel;

namespace {

using Voices = AudioTest::AudioGame;

}  // namespace

TEST_F(Voices, TheVoicePathNamesTheScriptTheKeyOrOthersAndTheFile)
{
    // A null and an empty key both lead to the folder 其他, which holds the lines of speakers
    // without a folder of their own.
    const struct {
        Platform::NullableString Key;
        const char* Script;
        const char* File;
        const char* Path;
    } cases[] = {
        {nullptr, "E01", "12", "Voice/E01/其他/12"},
        {"", "E01", "12", "Voice/E01/其他/12"},
        {"Serrin", "E02", "15", "Voice/E02/Serrin/15"},
        {"Corvel", "E01", "你好", "Voice/E01/Corvel/你好"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoiceManager::GetVoicePath(c.Key, c.Script, c.File), c.Path);
}

TEST_F(Voices, TheIndexIsTriedFirstThenTheTextWithoutSpecialCharacters)
{
    // The third text holds all nine characters that are stripped, one between each pair of
    // letters, so ten letters remain.
    const struct {
        const char* Text;
        const char* FileName;
    } cases[] = {
        {"早上好", "早上好"},
        {"真的?:是吗", "真的是吗"},
        {R"(a\b/c:d*e?f"g<h>i|j)", "abcdefghij"},
        {"全角？：留下", "全角？：留下"},  // only the ASCII characters are special
    };
    int index = 0;
    for (const auto& c : cases) {
        // The clip exists under its text name alone, so the lookup by index has to miss first. A
        // fresh index per case keeps a remembered result from answering for the next one.
        Assets.AddClip(std::string("Voice/E01/其他/") + c.FileName, 0.01);
        EXPECT_NE(VoiceManager::LoadVoice(nullptr, "E01", ++index, c.Text), nullptr) << c.Text;
    }

    // The index wins when both exist.
    auto byText = Clip("Voice/E01/Serrin/你来了", 0.01);
    auto byIndex = Clip("Voice/E01/Serrin/40", 0.02);
    // Index 40 has a file of its own, 41 falls back to the text, and 42 has neither.
    EXPECT_EQ(VoiceManager::LoadVoice("Serrin", "E01", 40, "你来了"), byIndex);
    EXPECT_EQ(VoiceManager::LoadVoice("Serrin", "E01", 41, "你来了"), byText);
    EXPECT_EQ(VoiceManager::LoadVoice("Serrin", "E01", 42, "没有"), nullptr);
}

TEST_F(Voices, LookupsAreCachedMissesIncludedUntilTheCacheIsFreed)
{
    auto byText = Clip("Voice/E01/其他/只有文字", 0.01);
    // This lookup happens before file 7 exists, which is what leaves a remembered miss for the
    // index.
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 7, "只有文字"), byText);

    // The index was a miss and stays one: the package is not asked again.
    Assets.AddClip("Voice/E01/其他/7", 0.02);
    Assets.AddClip("Voice/E01/其他/8", 0.02);
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 7, "只有文字"), byText);

    VoiceManager::FreeCache();
    // With the cache emptied, index 7 is looked up afresh and now wins over the text. The lengths,
    // 0.02 against 0.01 seconds, tell the two clips apart.
    auto byIndex = VoiceManager::LoadVoice(nullptr, "E01", 7, "只有文字");
    ASSERT_NE(byIndex, nullptr);
    EXPECT_NE(byIndex, byText);
    EXPECT_NEAR(byIndex->Length(), 0.02, 0.001);
}

TEST_F(Voices, TextsThatNameNoFileAreMisses)
{
    // An empty line looks for no text-named file; ".." cannot name one.
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 1, ""), nullptr);
    // The empty text must leave no warning, otherwise the count of one below would not belong to
    // ".." alone.
    EXPECT_EQ(Log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 2, ".."), nullptr);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Voice/E01/其他/.."));
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 2, ".."), nullptr);
    EXPECT_EQ(Log.Count(LogLevel::Warning), 1);  // once: the miss is cached

    // A text too long for a file name (100 characters of 3 bytes) is a miss, never a file-system error.
    std::string longText;
    // 100 characters of 3 bytes make 300 bytes, above the limit of 255 that the warning names.
    for (int i = 0; i < 100; ++i)
        longText += "长";
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 4, longText), nullptr);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "longer than 255 bytes"));

    // A file that is no sound is reported once and answered as none.
    Assets.Write("Voice/E01/其他/3", {'x', 'y', 'z'});
    // The index finds a file here, but its three bytes are no audio; the result is null with a
    // warning rather than an error.
    EXPECT_EQ(VoiceManager::LoadVoice(nullptr, "E01", 3, "坏了"), nullptr);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "The voice Voice/E01/其他/3 could not be loaded"));
    EXPECT_EQ(Log.Count(LogLevel::Error), 0);
}

TEST_F(Voices, ANewVoiceCutsThePlayingOneWithAHalfSecondFade)
{
    Assets.AddClip("Voice/E01/Serrin/1", 1.0);
    Assets.AddClip("Voice/E01/Corvel/2", 1.0);
    VoiceManager::PlayVoice("Serrin", "E01", 1, "第一句");
    AudioSource* first = Long(VoiceManager::c_AudioKey);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->OutputAudioMixerGroup()->Path(), "Master/Voice");
    EXPECT_FALSE(first->Loop());
    // The clips last one second, so the first is still sounding when the second starts at 0.25 s
    // and when its fade ends at 0.75 s. Its stop therefore comes from the fade, not from the end
    // of the clip.
    Advance(0.25);

    VoiceManager::PlayVoice("Corvel", "E01", 2, "第二句");
    AudioSource* second = Long(VoiceManager::c_AudioKey);
    ASSERT_NE(second, nullptr);
    // The new voice needs another source, because the old one is still busy fading out.
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(second->Volume(), 1.0f);  // at once, no fade-in
    EXPECT_FALSE(IsIdle(first));

    Advance(0.25);
    // 0.25 s into a fade of 0.5 s is half way; a quadratic ease-out gives 0.75 there, leaving a
    // volume of 0.25.
    EXPECT_NEAR(first->Volume(), 1 - AudioTest::OutQuad(0.5f), 1e-4f);
    Advance(0.25);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(IsIdle(first));
}

TEST_F(Voices, ALineWithoutAClipLeavesThePlayingVoiceAlone)
{
    Assets.AddClip("Voice/E01/其他/1", 1.0);
    VoiceManager::PlayVoice(nullptr, "E01", 1, "有声音");
    AudioSource* playing = Long(VoiceManager::c_AudioKey);
    ASSERT_NE(playing, nullptr);

    VoiceManager::PlayVoice(nullptr, "E01", 2, "没有声音");
    // The same source at full volume shows that no fade was started for a line that has no clip.
    EXPECT_EQ(Long(VoiceManager::c_AudioKey), playing);
    EXPECT_EQ(playing->Volume(), 1.0f);
    EXPECT_TRUE(playing->IsPlaying());

    VoiceManager::InterruptVoice();
    // The key is released at once, while the source itself becomes idle after the half-second
    // fade.
    EXPECT_EQ(Long(VoiceManager::c_AudioKey), nullptr);
    Advance(0.5);
    EXPECT_TRUE(IsIdle(playing));
    VoiceManager::InterruptVoice();  // none plays: nothing to do
}

TEST_F(Voices, EachVoicePlaysAtItsCharactersVolumeWhenItStarts)
{
    AudioSettings& settings = AudioSettings::Instance();
    // Serrin's expected volume comes from CharacterVolume_Brenn. Corvel's setting is not touched
    // and is expected at 1.
    settings.CharacterVolume_Brenn.SetValue(0.5f);
    settings.CharacterVolume_Others.SetValue(0.3f);
    const struct {
        Platform::NullableString Key;
        float Volume;
    } cases[] = {{"Serrin", 0.5f}, {"Corvel", 1.0f}, {nullptr, 0.3f}, {"", 0.3f}, {"Nobody", 0.3f}};
    int index = 0;
    for (const auto& c : cases) {
        ++index;
        // Building the path with GetVoicePath puts the clip where PlayVoice will look, whichever
        // folder the key leads to.
        Assets.AddClip(VoiceManager::GetVoicePath(c.Key, "E01", Platform::FormatInt(index)), 1.0);
        VoiceManager::PlayVoice(c.Key, "E01", index, "台词");
        AudioSource* voice = Long(VoiceManager::c_AudioKey);
        ASSERT_NE(voice, nullptr) << c.Key.ValueOr("null");
        EXPECT_FLOAT_EQ(voice->Volume(), c.Volume) << c.Key.ValueOr("null");
    }
    // A key without a volume of its own plays at the others' volume, with a word in the log.
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Nobody"));

    // A changed setting is heard from the next voice on, not in the one playing.
    settings.CharacterVolume_Others.SetValue(0.9f);
    // The voice playing here is the last of the table, "Nobody", which started at 0.3.
    EXPECT_FLOAT_EQ(Long(VoiceManager::c_AudioKey)->Volume(), 0.3f);
}

TEST_F(Voices, WithoutAnAudioManagerAVoiceIsOnlyReported)
{
    Assets.AddClip("Voice/E01/其他/1", 0.01);
    Platform::Object::Destroy(&Manager->GetGameObject());
    // The destroyed manager is expected gone after a frame has run, so one passes before Instance
    // is checked.
    Advance(AudioTest::c_Frame);
    ASSERT_EQ(AudioManager::Instance(), nullptr);

    VoiceManager::PlayVoice(nullptr, "E01", 1, "台词");
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "AudioManager is not exist!"));
    // Interrupting without a manager has to return quietly too; the test would fail here on an
    // exception.
    VoiceManager::InterruptVoice();
}
