/*
 * Checks the preference store, four dictionaries by type that are kept in Prefs.txt. The first
 * access loads the file, or writes an empty store if there is none or it cannot be used; after
 * that, setters change memory only and the Save event writes the file. Each test therefore
 * prepares the file before its first call to PrefsManager.
 */
#include "game/Managers/Static/Prefs/PrefsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

// The exact text of an empty store, with the dictionaries in the order they are written.
constexpr const char* c_Empty = R"({"IntDict":{},"BoolDict":{},"FloatDict":{},"StringDict":{}})";

class Prefs : public ServicesTest::ServicesFixture {
protected:
    fs::path File() const { return Folder.Data() / "Prefs.txt"; }
};

}  // namespace

TEST_F(Prefs, AFirstStartWritesAnEmptyStore)
{
    // The default is returned but not stored: the file written by this first access has no entry
    // "A".
    EXPECT_EQ(PrefsManager::GetInt("A", 7), 7);
    EXPECT_EQ(ReadFile(File()), c_Empty);
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "保存Prefs"));
    EXPECT_FALSE(fs::exists(Folder.Data() / "Prefs.txt.damaged"));
}

TEST_F(Prefs, StoredFilesThatCannotBeUsedAreKeptAsideAndReplaced)
{
    struct Case {
        const char* Name;
        const char* Text;
    };
    // One bad member spoils the whole file. In the fourth case the valid entry B is not rescued,
    // so the lookup below gives its default, false, and not the stored true.
    const Case cases[] = {
        {"null", "null"},
        {"not JSON", "{\"IntDict\":{\"A\":"},
        {"a bool in IntDict", R"({"IntDict":{"A":true}})"},
        {"a null dictionary", R"({"IntDict":null,"BoolDict":{"B":true}})"},
        {"an array", "[1,2]"},
        {"a fraction in IntDict", R"({"IntDict":{"A":1.5}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own folder, so a copy put aside by the case before cannot be mistaken
        // for this one's.
        ServicesTest::TempDataFolder folder;
        WriteFile(folder.Data() / "Prefs.txt", c.Text);
        // This lookup is what loads the file; the checks on the disk make sense only after it.
        EXPECT_FALSE(PrefsManager::GetBool("B", false));
        EXPECT_EQ(ReadFile(folder.Data() / "Prefs.txt"), c_Empty);
        EXPECT_EQ(ReadFile(folder.Data() / "Prefs.txt.damaged"), c.Text);
    }
}

TEST_F(Prefs, AFileThatCannotBeKeptAsideIsNotReportedAsKept)
{
    WriteFile(File(), "[1,2]");
    // A folder that is not empty stands where the copy should go, so the rename fails. The lookup
    // still works and returns its default.
    WriteFile(Folder.Data() / "Prefs.txt.damaged" / "in the way", "");
    EXPECT_EQ(PrefsManager::GetInt("A", 3), 3);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Prefs.txt could not be read"));
    EXPECT_FALSE(Log.Contains(LogLevel::Warning, "kept as"));
}

TEST_F(Prefs, AnEmptyObjectIsAcceptedAndNotRewritten)
{
    WriteFile(File(), "{}");
    EXPECT_EQ(PrefsManager::GetInt("A", 3), 3);
    // Missing dictionaries count as empty and are no reason to rewrite the file at load. The Save
    // below writes all four, although no value was set.
    EXPECT_EQ(ReadFile(File()), "{}");
    AppEventFunctionCallback::Save.Raise();
    EXPECT_EQ(ReadFile(File()), c_Empty);
}

TEST_F(Prefs, StoredValuesAreReadWithAnyMemberOrderNumberFormAndUnknownMembers)
{
    // Starts with a UTF-8 byte order mark, which has to be skipped. 3.0 and 1e3 are whole numbers
    // and fit IntDict as 3 and 1000, whereas the 1.5 of the earlier test condemns its file.
    WriteFile(File(), "\xEF\xBB\xBF" R"({"Other":1,"FloatDict":{"V":1},"StringDict":{"S":"文本"},"IntDict":{"A":-5,"B":3.0,"C":1e3}})");
    EXPECT_EQ(PrefsManager::GetInt("A", 0), -5);
    EXPECT_EQ(PrefsManager::GetInt("B", 0), 3);
    EXPECT_EQ(PrefsManager::GetInt("C", 0), 1000);
    EXPECT_FALSE(fs::exists(Folder.Data() / "Prefs.txt.damaged"));
    EXPECT_FLOAT_EQ(PrefsManager::GetFloat("V", 0.0f), 1.0f);
    EXPECT_EQ(PrefsManager::GetString("S", ""), "文本");
}

TEST_F(Prefs, EachTypeHasItsOwnKeys)
{
    PrefsManager::SetInt("A", 1);
    EXPECT_FLOAT_EQ(PrefsManager::GetFloat("A", 2.5f), 2.5f);
    EXPECT_EQ(PrefsManager::GetInt("A", 0), 1);
    EXPECT_FALSE(PrefsManager::GetBool("A", false));
}

TEST_F(Prefs, AutoAccessorsTakeOnlyTheFourTypes)
{
    PrefsManager::SetAuto("CustomFontPath", std::string("/f.ttf"));
    EXPECT_EQ(PrefsManager::GetAuto("CustomFontPath", std::string()), "/f.ttf");
    // A plain literal counts as a string too, so the default need not be wrapped in std::string.
    EXPECT_EQ(PrefsManager::GetAuto("Missing", ""), "");
    EXPECT_EQ(PrefsManager::GetAuto("Count", 4), 4);

    try {
        // The key exists, so it is the type of the default that is refused: a NullableString is
        // not taken for a string.
        PrefsManager::GetAuto("CustomFontPath", Platform::NullableString());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "PrefsManager.GetAuto: 类型错误");
    }
    try {
        // 2.5 is a double, and only float is accepted; nothing is narrowed silently. The checks
        // after the throws show that no value was stored.
        PrefsManager::SetAuto("D", 2.5);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "PrefsManager.SetAuto: 类型错误");
    }
    EXPECT_THROW(PrefsManager::SetAuto("E", 5LL), std::runtime_error);
    EXPECT_FLOAT_EQ(PrefsManager::GetFloat("D", -1.0f), -1.0f);
    EXPECT_EQ(PrefsManager::CurrentPrefs().FloatDict.Count(), 0u);
}

TEST_F(Prefs, SetValuesReachTheFileOnlyOnSave)
{
    // Loads the store first, so that the file already exists in its empty form when the setters
    // run.
    PrefsManager::GetInt("A", 0);
    PrefsManager::SetFloat("V", 0.4f);
    PrefsManager::SetFloat("W", 10.0f);
    PrefsManager::SetString("S", "x\"y");
    EXPECT_EQ(ReadFile(File()), c_Empty);
    AppEventFunctionCallback::Save.Raise();
    // Floats are written in the shortest form, 0.4 and not the longer digits of its binary value,
    // and 10.0 keeps its decimal point.
    EXPECT_EQ(ReadFile(File()), R"({"IntDict":{},"BoolDict":{},"FloatDict":{"V":0.4,"W":10.0},"StringDict":{"S":"x\"y"}})");
}
