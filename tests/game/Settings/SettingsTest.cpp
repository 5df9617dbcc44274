/*
 * Checks the settings groups against the stored preferences, from the defaults of a first start to
 * values edited by hand. Tests that need stored values write "Prefs.txt" before they touch a
 * group. A changed value goes to the store in memory at once and reaches the file when the Save
 * callback is raised. Value() gives what is stored, while UsedValue() and the Valid... readers
 * give a usable value and log a warning when the two differ, which is why the tests count warnings
 * as well as values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "game/Settings/AudioSettings.h"
#include "game/Settings/GameplaySettings.h"
#include "game/Settings/GraphicsSettings.h"
#include "game/Settings/JoystickSettings.h"
#include "game/Settings/MouseSettings.h"
#include "game/Settings/TextSettings.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;

namespace {

class Settings : public ServicesTest::ServicesFixture {
protected:
    // Reads the file anew at each call, so it shows what the last save wrote, not what the store
    // holds in memory.
    std::string Prefs() const { return ReadFile(Folder.Data() / "Prefs.txt"); }
    // Touching a group is enough to store its defaults. The order of the calls shows in the saved
    // text: the audio volumes come before SkipSpeed, CharacterBlend and TextSpeed, so reordering
    // the calls changes the golden form.
    void CreateAllGroups() const
    {
        AudioSettings::Instance();
        GameplaySettings::Instance();
        GraphicsSettings::Instance();
        TextSettings::Instance();
        JoystickSettings::Instance();
        MouseSettings::Instance();
    }
};

}  // namespace

// The stored form every later start reads: keys in the order the groups first stored them,
// floats with a decimal point, defaults of 0, false and "no string" left out.
TEST_F(Settings, AFirstStartStoresTheDefaultsInTheirGoldenForm)
{
    CreateAllGroups();
    AppEventFunctionCallback::Save.Raise();
    // Compared as one exact text, so key order and number format count too. ScreenMode, whose
    // default is 0, is an example of a key that is left out.
    EXPECT_EQ(Prefs(),
              R"({"IntDict":{"ResolutionHeight":1080,"FrameRateLimitPreset":1,"FadeInTextCount":6},)"
              R"("BoolDict":{"AllowSpaceInput":true,"AllowEnterInput":true,"AllowMouseReturnInput":true,"CGLayeredEffect":true},)"
              R"("FloatDict":{"MainVolume":1.0,"MusicVolume":0.4,"SoundVolume":0.2,"VoiceVolume":1.0,)"
              R"("CharacterVolume_Vadek":1.0,"CharacterVolume_Brenn":1.0,"CharacterVolume_Ketsa":1.0,)"
              R"("CharacterVolume_Ulvar":1.0,"CharacterVolume_Zindra":1.0,"CharacterVolume_Pasko":1.0,)"
              R"("CharacterVolume_Others":1.0,"SkipSpeed":10.0,"AutoplaySpeed":1.0,"CharacterBlend":0.5,"TextSpeed":15.0},)"
              R"("StringDict":{"CustomFontPath":""}})");
}

TEST_F(Settings, StoredValuesWinOverDefaultsAndChangesReachTheFileOnSave)
{
    // Stores only two keys; settings without a key start from their defaults.
    WriteFile(Folder.Data() / "Prefs.txt", R"({"IntDict":{"ResolutionHeight":720},"FloatDict":{"MusicVolume":0.7}})");
    EXPECT_EQ(GraphicsSettings::Instance().ResolutionHeight.Value(), 720);
    EXPECT_FLOAT_EQ(AudioSettings::Instance().MusicVolume.Value(), 0.7f);
    // The stored 0.7 changes the value but not the default that SetDefault goes back to.
    EXPECT_EQ(AudioSettings::Instance().MusicVolume.DefaultValue, 0.4f);

    // The detour through 2 is needed because assigning the current value stores nothing. The
    // fallback of -1 below then tells a stored 0 from a missing key.
    AudioSettings::Instance().VoiceInterruptMode.SetValue(2);
    AudioSettings::Instance().VoiceInterruptMode.SetValue(0);
    EXPECT_EQ(PrefsManager::GetInt("VoiceInterruptMode", -1), 0);

    GraphicsSettings::Instance().SetDefault();
    EXPECT_EQ(GraphicsSettings::Instance().ResolutionHeight.Value(), 1080);
    AppEventFunctionCallback::Save.Raise();
    EXPECT_NE(Prefs().find(R"("ResolutionHeight":1080)"), std::string::npos);
    // A default of 0 is left out on a first start, but a 0 that was assigned after another value
    // is written.
    EXPECT_NE(Prefs().find(R"("VoiceInterruptMode":0)"), std::string::npos);
}

TEST_F(Settings, AssigningTheCurrentValueStoresNothing)
{
    GameplaySettings& gameplay = GameplaySettings::Instance();
    gameplay.SkipUnreadText.SetValue(false);
    gameplay.EscBehaviour.SetValue(0);
    // Looks for the key itself, because GetBool would return false both for a stored false and for
    // a missing key.
    EXPECT_FALSE(PrefsManager::CurrentPrefs().BoolDict.ContainsKey("SkipUnreadText"));
    EXPECT_FALSE(PrefsManager::CurrentPrefs().IntDict.ContainsKey("EscBehaviour"));
    gameplay.SkipUnreadText.SetValue(true);
    EXPECT_TRUE(PrefsManager::GetBool("SkipUnreadText", false));
    EXPECT_EQ(&GameplaySettings::Instance(), &gameplay);
}

TEST_F(Settings, TypingTimeIsTheInverseOfTheTextSpeed)
{
    EXPECT_FLOAT_EQ(TextSettings::TextSpeedReal(), 1.0f / 15.0f);
    // The time is worked out at each call, so a new speed counts at once: 30 instead of 15 halves
    // it.
    TextSettings::Instance().TextSpeed.SetValue(30.0f);
    EXPECT_FLOAT_EQ(TextSettings::TextSpeedReal(), 1.0f / 30.0f);
}

// Values edited by hand in "Prefs.txt" are checked where they are used: a value no reader can
// use gives the default with one warning, and the stored value stays as it was.
TEST_F(Settings, OutOfRangeStoredValuesFallBackToTheirDefaultsWhereTheyAreUsed)
{
    WriteFile(Folder.Data() / "Prefs.txt",
              R"({"IntDict":{"ScreenMode":5,"FrameRateLimitPreset":9},"FloatDict":{"TextSpeed":0}})");
    EXPECT_EQ(GraphicsSettings::Instance().ValidScreenMode(), 0);
    // Read a second time to show that the same bad value is not reported again.
    EXPECT_EQ(GraphicsSettings::Instance().ValidScreenMode(), 0);
    EXPECT_EQ(GraphicsSettings::Instance().ValidFrameRateLimitPreset(), 1);
    // Clamping also keeps 0 out of the division: the speed becomes 1 and the time 1 / 1. The
    // default of 15 is not used here, unlike for NaN below.
    EXPECT_FLOAT_EQ(TextSettings::TextSpeedReal(), 1.0f) << "0 is clamped to the slider's lowest speed";
    EXPECT_FLOAT_EQ(TextSettings::TextSpeedReal(), 1.0f);
    // Five reads, but one warning each for ScreenMode, FrameRateLimitPreset and TextSpeed.
    EXPECT_EQ(Log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "ScreenMode"));
    EXPECT_EQ(GraphicsSettings::Instance().ScreenMode.Value(), 5);
    AppEventFunctionCallback::Save.Raise();
    EXPECT_NE(Prefs().find(R"("ScreenMode":5)"), std::string::npos);

    // 8 is accepted where 9 was not, and it adds no warning to the count checked at the end.
    GraphicsSettings::Instance().FrameRateLimitPreset.SetValue(8);
    EXPECT_EQ(GraphicsSettings::Instance().ValidFrameRateLimitPreset(), 8);
    GraphicsSettings::Instance().ScreenMode.SetValue(1);
    EXPECT_EQ(GraphicsSettings::Instance().ValidScreenMode(), 1);

    // A stored NaN is one value too: reported once, not at every read.
    TextSettings::Instance().TextSpeed.SetValue(std::numeric_limits<float>::quiet_NaN());
    // NaN is not equal to itself, so comparing it with the last reported value by == would warn at
    // every read. It has no nearest valid speed either, so the default of 15 is used.
    EXPECT_FLOAT_EQ(TextSettings::TextSpeedReal(), 1.0f / 15.0f);
    EXPECT_FLOAT_EQ(TextSettings::TextSpeedReal(), 1.0f / 15.0f);
    EXPECT_EQ(Log.Count(LogLevel::Warning), 4);
}

// Hand-edited values reach nothing that uses them: each is used within its control's range (a
// NaN as the default), reported once, and kept in the store as it was.
TEST_F(Settings, StoredNumbersAreUsedWithinTheirControlsRange)
{
    WriteFile(Folder.Data() / "Prefs.txt",
              R"({"IntDict":{"FadeInTextCount":-1,"VoiceInterruptMode":1000000},)"
              R"("FloatDict":{"CharacterBlend":3.4e38,"MainVolume":"NaN","SkipSpeed":-5,"TextSpeed":1e30}})");
    struct Case {
        const char* Key;
        float Used;
        // A plain function pointer is enough, since the lambdas capture nothing and fetch their
        // group when called.
        float (*Read)();
    };
    // Numbers go to the nearer end of their range, for example -1 to 1 and 1e30 to 100. MainVolume
    // is stored as the text "NaN" and gives its default of 1.
    const Case cases[] = {
        {"FadeInTextCount", 1, [] { return float(TextSettings::Instance().FadeInTextCount.UsedValue()); }},
        {"VoiceInterruptMode", 2, [] { return float(AudioSettings::Instance().VoiceInterruptMode.UsedValue()); }},
        {"CharacterBlend", 1, [] { return GraphicsSettings::Instance().CharacterBlend.UsedValue(); }},
        {"MainVolume", 1, [] { return AudioSettings::Instance().MainVolume.UsedValue(); }},
        {"SkipSpeed", 1, [] { return GameplaySettings::Instance().SkipSpeed.UsedValue(); }},
        {"TextSpeed", 100, [] { return TextSettings::Instance().ValidTextSpeed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(c.Read(), c.Used);
        // The second read must give the same value without another warning; the total after the
        // loop is 6 for 12 reads.
        EXPECT_EQ(c.Read(), c.Used);
        EXPECT_TRUE(Log.Contains(LogLevel::Warning, std::string("Setting ") + c.Key + " holds"));
    }
    EXPECT_EQ(Log.Count(LogLevel::Warning), 6) << "one warning per item, not one per read";
    EXPECT_EQ(TextSettings::Instance().FadeInTextCount.Value(), -1);
    AppEventFunctionCallback::Save.Raise();
    EXPECT_NE(Prefs().find(R"("FadeInTextCount":-1)"), std::string::npos);
    // The number is kept but its text is not: 3.4e38 in the file is written back as 3.4e+38.
    EXPECT_NE(Prefs().find(R"("CharacterBlend":3.4e+38)"), std::string::npos) << Prefs();

    TextSettings::Instance().FadeInTextCount.SetValue(8);  // a value in range is used as it is
    EXPECT_EQ(TextSettings::Instance().FadeInTextCount.UsedValue(), 8);
    EXPECT_EQ(Log.Count(LogLevel::Warning), 6);
}
