/*
 * Checks the record of dialogue lines already read, kept for each script in memory and as a JSON
 * array in ReadDialog/<script>.json. Lines are added in memory and reach the disk when the Save
 * event is raised; Initialize loads what an earlier run left behind. The tests play several runs
 * by resetting the services on the same folder. Unreadable files, a folder that cannot be listed
 * and names that cannot be file names must neither lose earlier lines nor stop other scripts from
 * being saved.
 */
#include "game/Managers/Static/HasReadManager.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"
#include "platform/Json/Json.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

class ReadLines : public ServicesTest::ServicesFixture {
protected:
    fs::path FileOf(const std::string& script) const { return Folder.Data() / "ReadDialog" / (script + ".json"); }
    // Starts the services afresh on the same root: what was in memory is gone and the files stay,
    // as between two runs of the game.
    void Restart() const { ResetGameServices(Folder.Root); }
};

}  // namespace

TEST_F(ReadLines, AFreshInstallKnowsNoLineAndWritesNoFile)
{
    HasReadManager::Initialize();
    EXPECT_FALSE(HasReadManager::IsHasReadDialog("E01", "12你好"));
    EXPECT_TRUE(Log.Entries.empty());
    AppEventFunctionCallback::Save.Raise();
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "保存已读对话"));
    // Either outcome will do, a missing folder or an empty one; what matters is that no empty
    // record is written.
    EXPECT_TRUE(!fs::exists(Folder.Data() / "ReadDialog") || fs::is_empty(Folder.Data() / "ReadDialog"));
}

TEST_F(ReadLines, LinesReadInOneRunAreKnownInTheNext)
{
    HasReadManager::Initialize();
    HasReadManager::AddHasReadDialog("E01", "12你好");
    // The same line a second time must not be stored again; the file checked below holds it once.
    HasReadManager::AddHasReadDialog("E01", "12你好");
    HasReadManager::AddHasReadDialog("E01", "13\"再见\"");
    HasReadManager::AddHasReadDialog("E02", "0开始");
    // Lines belong to their script: the same text read in E01 is still unread in E02.
    EXPECT_FALSE(HasReadManager::IsHasReadDialog("E02", "12你好"));
    AppEventFunctionCallback::Save.Raise();
    // Lines keep the order in which they were added, and the quotes inside a line are escaped.
    EXPECT_EQ(ReadFile(FileOf("E01")), R"(["12你好","13\"再见\""])");

    Restart();
    HasReadManager::Initialize();
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "已读对话加载: E01"));
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "已读对话加载: E02"));
    EXPECT_TRUE(HasReadManager::IsHasReadDialog("E01", "12你好"));
    EXPECT_TRUE(HasReadManager::IsHasReadDialog("E01", "13\"再见\""));
    EXPECT_TRUE(HasReadManager::IsHasReadDialog("E02", "0开始"));
    EXPECT_FALSE(HasReadManager::IsHasReadDialog("E01", "0开始"));
}

TEST_F(ReadLines, OnlyJsonFilesAreLoadedAndDamagedOnesAreKeptAside)
{
    WriteFile(FileOf("E01"), R"(["1a"])");
    // Only the last extension counts, so E02.json.bak is not taken for the record of E02.
    WriteFile(Folder.Data() / "ReadDialog" / "E02.json.bak", R"(["1b"])");
    WriteFile(Folder.Data() / "ReadDialog" / "E03.txt", R"(["1c"])");
    // Valid JSON of the wrong shape counts as damaged, just like text that does not parse.
    WriteFile(FileOf("E04"), R"({"not":"a list"})");
    WriteFile(FileOf("E05"), "null");
    HasReadManager::Initialize();
    EXPECT_TRUE(HasReadManager::IsHasReadDialog("E01", "1a"));
    EXPECT_FALSE(HasReadManager::IsHasReadDialog("E02", "1b"));
    EXPECT_FALSE(HasReadManager::IsHasReadDialog("E03", "1c"));
    // The damaged file is kept under a new name with its content unchanged, so nothing the player
    // had is destroyed.
    EXPECT_EQ(ReadFile(Folder.Data() / "ReadDialog" / "E04.json.damaged"), R"({"not":"a list"})");
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "E04.json"));

    // After the damage E04 starts from an empty record and can be saved under its usual name
    // again.
    HasReadManager::AddHasReadDialog("E04", "2new");
    AppEventFunctionCallback::Save.Raise();
    EXPECT_EQ(ReadFile(FileOf("E04")), R"(["2new"])");
    // A stored null is read as an empty list and written back as one.
    EXPECT_EQ(ReadFile(FileOf("E05")), "[]");
}

TEST_F(ReadLines, AFileThatCannotBeKeptAsideIsNotReportedAsKept)
{
    WriteFile(FileOf("E04"), "{broken");
    // Creates a folder with a file in it where the damaged copy should go, and a file cannot be
    // renamed onto a folder.
    WriteFile(Folder.Data() / "ReadDialog" / "E04.json.damaged" / "in the way", "");
    HasReadManager::Initialize();
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "E04.json could not be read"));
    EXPECT_FALSE(Log.Contains(LogLevel::Warning, "kept as"));
}

// A folder that cannot be listed at start-up (here: no file descriptor left) loses nothing: each
// script's file is read when the script is first used, and the record is still written at Save.
TEST_F(ReadLines, AFolderThatCannotBeListedIsStillSavedWithoutLosingEarlierLines)
{
    WriteFile(FileOf("E01"), R"(["1old"])");
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
    // open returns the lowest free descriptor, which tells where the limit has to be set.
    const int lowestFree = open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit noneLeft = limits;
    // The limit is one above the highest number allowed: if 5 is the lowest free one, a limit of 5
    // permits 0 to 4, all in use, so each further open fails. Only the soft limit changes, so it
    // can be raised again.
    noneLeft.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &noneLeft), 0);
    EXPECT_NO_THROW(HasReadManager::Initialize());
    // Restored before the checks that follow, since they have to open files themselves.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limits), 0);
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "ReadDialog"));

    EXPECT_TRUE(HasReadManager::IsHasReadDialog("E01", "1old"));
    HasReadManager::AddHasReadDialog("E01", "2new");
    HasReadManager::AddHasReadDialog("E02", "1b");
    AppEventFunctionCallback::Save.Raise();
    // The old line comes first and survives the save, so E01 was read before the new line was
    // added to it.
    EXPECT_EQ(ReadFile(FileOf("E01")), R"(["1old","2new"])");
    EXPECT_EQ(ReadFile(FileOf("E02")), R"(["1b"])");
}

TEST_F(ReadLines, AScriptNameThatCannotNameAFileIsSkippedAndTheOthersAreWritten)
{
    // A name with a folder in it would be written where the next start does not look for it.
    for (const char* name : {"../../Prefs", "a/b", "a\\b"})
        HasReadManager::AddHasReadDialog(name, "1x");
    // Initialize is not called in this test; a line added without it is still written at Save.
    HasReadManager::AddHasReadDialog("E01", "1y");
    AppEventFunctionCallback::Save.Raise();
    EXPECT_EQ(ReadFile(FileOf("E01")), R"(["1y"])");
    EXPECT_FALSE(fs::exists(Folder.Root / "Prefs.json"));
    EXPECT_FALSE(fs::exists(Folder.Data() / "ReadDialog" / "a"));
    // On Linux a backslash is an ordinary character in a file name, so this file could have been
    // created; it is refused all the same.
    EXPECT_FALSE(fs::exists(FileOf("a\\b")));
    for (const char* name : {"../../Prefs", "a/b", "a\\b"})
        EXPECT_TRUE(Log.Contains(LogLevel::Error, "\"" + std::string(name) + "\"")) << name;
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "保存已读对话"));
}

// File names up to the 255-byte limit are saved and read back: the temporary file of the write
// must fit too. Names of Chinese characters are cut at a character boundary.
TEST_F(ReadLines, RecordsWithNamesUpToTheFileNameLimitAreSavedAndReadBack)
{
    std::vector<std::string> scripts;
    // The five bytes taken off are those of ".json". A length of 251 gives 246 times 'a' and 255
    // gives 250 times 'e', so each script also has a letter of its own and none overwrites
    // another.
    for (std::size_t fileNameBytes = 251; fileNameBytes <= 255; ++fileNameBytes)
        scripts.push_back(std::string(fileNameBytes - 5, 'a' + static_cast<char>(fileNameBytes - 251)));
    scripts.push_back("长" + std::string(250 - 3, 'x'));  // 255 bytes with a three-byte character first
    std::string wide;
    // Stops at 83 characters: 83 * 3 = 249 bytes, and one more would make 252. With ".json" the
    // file name has 254 bytes.
    while (wide.size() + 3 <= 250)
        wide += "章";  // 249 bytes of three-byte characters: the cut must not split one
    scripts.push_back(wide);
    HasReadManager::Initialize();
    for (const std::string& script : scripts)
        HasReadManager::AddHasReadDialog(script, "1早上好。");
    AppEventFunctionCallback::Save.Raise();
    EXPECT_FALSE(Log.Contains(LogLevel::Error, "not saved")) << "every record was written";

    Restart();
    HasReadManager::Initialize();
    for (const std::string& script : scripts) {
        // Shows the length of the file name in bytes when a check fails.
        SCOPED_TRACE(script.size() + 5);
        EXPECT_TRUE(fs::is_regular_file(FileOf(script)));
        EXPECT_TRUE(HasReadManager::IsHasReadDialog(script, "1早上好。"));
    }
    for (const auto& entry : fs::directory_iterator(Folder.Data() / "ReadDialog"))
        EXPECT_EQ(entry.path().extension(), ".json") << "no temporary file is left: " << entry.path();
}
