// What stands where a data file belongs is not always a file: a link to an endless device, a pipe
// that never delivers, a folder, a link loop, a file far too large. Every reader of the data folder
// finishes at once, handles it as a damaged file of its kind, and the file works again afterwards.

#include "game/Managers/Static/DataFileReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Managers/Static/HasReadManager.h"
#include "game/Managers/Static/Prefs/PrefsManager.h"
#include "platform/Json/Json.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

// The kinds fail in different ways: some never end, some never open, and one is a regular file
// that is merely too large.
enum class Special { LinkToZero, Fifo, Folder, LinkLoop, Oversized };

struct SpecialCase {
    Special Kind;
    const char* Name;
};

constexpr SpecialCase c_Specials[] = {
    {Special::LinkToZero, "a link to /dev/zero"}, {Special::Fifo, "a FIFO"},        {Special::Folder, "a folder"},
    {Special::LinkLoop, "a link loop"},           {Special::Oversized, "a 65 MiB file"},
};

// Puts the special thing at `file`, its folder made first.
void Plant(Special kind, const fs::path& file)
{
    fs::create_directories(file.parent_path());
    switch (kind) {
    case Special::LinkToZero: fs::create_symlink("/dev/zero", file); break;
    // Opening a FIFO for reading normally blocks until a writer opens it, and no writer ever comes
    // here.
    case Special::Fifo: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
    // The inner folder keeps this one from being empty, so a plain remove would fail on it; it has
    // to be moved aside or replaced whole.
    case Special::Folder: fs::create_directories(file / "inside"); break;
    case Special::LinkLoop: fs::create_symlink(file.filename(), file); break;  // points at itself
    case Special::Oversized:
        WriteFile(file, "{}");
        // One MiB over the limit, so it is the size check that has to refuse the file. Its first
        // bytes are valid JSON.
        fs::resize_file(file, c_MaxDataFileSize + 1024 * 1024);  // sparse: costs no disk
        break;
    }
}

// Looks at the entry itself without following links, so a link to a regular file does not count. A
// missing file gives false, because the error goes into the code and is not thrown.
bool IsRegularFile(const fs::path& file)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(file, error));
}

// Runs `action` and checks that it was quick: a blocked open or an endless read would not be.
void ExpectQuick(const std::function<void()>& action)
{
    // A steady clock does not jump when the system time is set, so the measured span is reliable.
    const auto start = std::chrono::steady_clock::now();
    action();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// Runs each test once for each kind, with a fresh data folder and log capture every time.
class SpecialFiles : public testing::TestWithParam<SpecialCase> {
protected:
    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
};

}  // namespace

TEST_P(SpecialFiles, PrefsAreKeptAsideAndStartAfresh)
{
    const fs::path file = Folder.Data() / "Prefs.txt";
    Plant(GetParam().Kind, file);
    // The first read of a preference loads the file. Nothing usable is stored, so the caller's
    // default of 6 comes back.
    ExpectQuick([] { EXPECT_EQ(PrefsManager::GetInt("FadeInTextCount", 6), 6); });
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Prefs.txt could not be read"));
    // The link status is needed here: following a kept-aside link loop would end in an error
    // instead of finding the entry.
    EXPECT_TRUE(fs::exists(fs::symlink_status(Folder.Data() / "Prefs.txt.damaged")));
    // A regular file already stands in place before anything is set or saved.
    ASSERT_TRUE(IsRegularFile(file));
    PrefsManager::SetInt("A", 3);
    AppEventFunctionCallback::Save.Raise();
    // Only "A" is written. The default returned for FadeInTextCount was never stored.
    EXPECT_EQ(ReadFile(file), R"({"IntDict":{"A":3},"BoolDict":{},"FloatDict":{},"StringDict":{}})");
}

TEST_P(SpecialFiles, TheSlotTableIsKeptAsideAndRebuiltFromTheSlots)
{
    // Slot 2 needs a real saved game, because the rebuilt table can list only what the slot
    // folders hold.
    ArchiveManager::SaveArchive(Archive{}, nullptr, 2);
    // The services are reset before the table is replaced, so the next call has to read it from
    // disk and not from memory.
    ResetGameServices(Folder.Root);
    const fs::path file = Folder.Data() / "Archive" / "ArchiveInfo.json";
    fs::remove(file);
    Plant(GetParam().Kind, file);
    ExpectQuick([] { ASSERT_EQ(ArchiveManager::ArchiveInfos().size(), 100u); });
    EXPECT_NE(ArchiveManager::ArchiveInfos()[2], nullptr) << "the saved game is listed again";
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "ArchiveInfo.json could not be used"));
    EXPECT_TRUE(fs::exists(fs::symlink_status(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged")));
    ASSERT_TRUE(IsRegularFile(file));
    // The rebuilt table is also written back at its full length of 100 slots, empty ones included.
    EXPECT_EQ(Platform::FromJson<ArchiveManager::ArchiveInfoTable>(ReadFile(file))->size(), 100u);
}

TEST_P(SpecialFiles, ASlotGameIsReportedDamagedAndCanBeSavedOver)
{
    ArchiveManager::SaveArchive(Archive{}, nullptr, 4);
    const fs::path file = DataManager::PathDatabase::GetArchivePath(4) / "Archive.json";
    fs::remove(file);
    Plant(GetParam().Kind, file);
    ResetGameServices(Folder.Root);
    // The failure has to arrive as the one message meant for the player, whatever kind of thing
    // was planted. A load that returns normally is a failure too.
    ExpectQuick([] {
        try {
            ArchiveManager::LoadArchive(4);
            ADD_FAILURE() << "a special file loaded as a game";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "存档损坏或不兼容");
        }
    });
    // Values unlike those of the first save, so the final load proves that the new game was
    // written and read.
    Archive game;
    game.ScriptName = "E01";
    game.TargetIndex = 9;
    ArchiveManager::SaveArchive(game, nullptr, 4);
    EXPECT_TRUE(IsRegularFile(file));
    EXPECT_EQ(ArchiveManager::LoadArchive(4).TargetIndex, 9);
}

TEST_P(SpecialFiles, AReadLineRecordIsLeftOutAndWrittenAfresh)
{
    const fs::path file = Folder.Data() / "ReadDialog" / "E01.json";
    Plant(GetParam().Kind, file);
    ExpectQuick([] {
        // Initialize reads the records in the folder. The unusable one must not stop it, and its
        // lines simply count as unread.
        HasReadManager::Initialize();
        EXPECT_FALSE(HasReadManager::IsHasReadDialog("E01", "1早上好。"));
    });
    HasReadManager::AddHasReadDialog("E01", "1早上好。");
    // Added lines reach the disk when Save is raised, and by then the planted thing has to give
    // way to a regular file.
    AppEventFunctionCallback::Save.Raise();
    ASSERT_TRUE(IsRegularFile(file));
    EXPECT_EQ(ReadFile(file), R"(["1早上好。"])");
}

TEST_P(SpecialFiles, TheAutomaticSaveIsRefusedAndCanBeRemoved)
{
    const fs::path file = Folder.Data() / "Playing.json";
    Plant(GetParam().Kind, file);
    // Unlike the preferences and the slot table, this file is not replaced with a fresh one; the
    // caller gets the exception and decides.
    ExpectQuick([] { EXPECT_THROW(DataManager::LoadString("Playing.json"), DamagedDataFileError); });
    if (GetParam().Kind == Special::Folder)
        return;  // a folder is no file to delete
    DataManager::DeleteString("Playing.json");
    // Checks the link itself. Following it would report on its target, so a link loop or a link to
    // a device would give the wrong answer.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    EXPECT_TRUE(fs::exists("/dev/zero")) << "the link went, not what it points at";
}

INSTANTIATE_TEST_SUITE_P(EachKind, SpecialFiles, testing::ValuesIn(c_Specials),
                         [](const testing::TestParamInfo<SpecialCase>& info) {
                             // Test names may hold only letters and digits here, so all else is
                             // dropped: "a 65 MiB file" becomes "a65MiBfile". The names must stay
                             // distinct after that.
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (const char c : std::string_view(info.param.Name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });
