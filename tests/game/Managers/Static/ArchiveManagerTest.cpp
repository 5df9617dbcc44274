#include "game/Managers/Static/ArchiveManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <stdexcept>
#include <thread>

#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/AtomicFile.h"
#include "game/Managers/Static/DataManager.h"
#include "platform/Json/Json.h"
#include "platform/Strings/Numbers.h"

using namespace Oskelt;
using Platform::LogLevel;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

Archive MakeArchive(const std::string& lastLine, int lines = 2)
{
    Archive archive;
    archive.ScriptName = "E01";
    archive.TargetIndex = 40;
    for (int i = 0; i < lines; ++i) {
        auto entry = std::make_shared<History>();
        entry->ScriptName = "E01";
        entry->TargetIndex = i;
        entry->Name = "Serrin";
        entry->Content = i + 1 == lines ? lastLine : "第" + Platform::FormatInt(i) + "行";
        archive.HistoryList.push_back(entry);
    }
    archive.PersistentData["E01"].CommandPersistentData.Set(630, R"({"choice":"{}"})");
    return archive;
}

std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

class SaveSlots : public ServicesTest::ServicesFixture {
protected:
    fs::path TableFile() const { return Folder.Data() / "Archive" / "ArchiveInfo.json"; }
    ArchiveManager::ArchiveInfoTable StoredTable() const
    {
        return Platform::FromJson<ArchiveManager::ArchiveInfoTable>(ReadFile(TableFile())).value();
    }
    void PutSlotFile(int index, const std::string& text) const
    {
        WriteFile(Folder.Data() / "Archive" / Platform::FormatInt(index) / "Archive.json", text);
    }
    // A restart: the services forget everything and read the data folder again.
    void Restart() const { ResetGameServices(Folder.Root); }
};

std::string StoredEntries(int count)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"ArchiveName":"Stored)" + Platform::FormatInt(i) +
                R"(","SaveTime":"2024/01/01 00:00:00","Content":"c","Index":)" + Platform::FormatInt(i) + R"(,"Tags":null})";
    }
    return text + "]";
}

}  // namespace

TEST_F(SaveSlots, AFreshInstallHasOneHundredEmptySlots)
{
    const auto& table = ArchiveManager::ArchiveInfos();
    ASSERT_EQ(table.size(), 100u);
    for (const auto& entry : table)
        EXPECT_EQ(entry, nullptr);
    std::string empty = "[null";
    for (int i = 1; i < 100; ++i)
        empty += ",null";
    EXPECT_EQ(ReadFile(TableFile()), empty + "]");
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "ArchiveManager初始化完成"));
    EXPECT_FALSE(fs::exists(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged"));
}

TEST_F(SaveSlots, ADamagedTableIsKeptAsideAndRebuiltFromTheSlotFolders)
{
    struct Case {
        const char* Name;
        std::string Text;
        int StoredKept;  // leading entries that come from the stored table
    };
    const Case cases[] = {
        {"120 entries", StoredEntries(120), 100},
        {"3 entries", StoredEntries(3), 3},
        {"0 entries", "[]", 0},
        {"null", "null", 0},
        {"garbage", "[{\"ArchiveName\":", 0},
        {"wrong types", R"([{"Index":"seven"}])", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ServicesTest::TempDataFolder folder;
        const fs::path archive = folder.Data() / "Archive";
        WriteFile(archive / "ArchiveInfo.json", c.Text);
        WriteFile(archive / "1" / "Archive.json", Platform::ToJson(MakeArchive("一号")));
        WriteFile(archive / "50" / "Archive.json", Platform::ToJson(MakeArchive("五十号")));
        WriteFile(archive / "60" / "Archive.json", "{broken");
        WriteFile(archive / "70" / "Archive.json", "null");
        WriteFile(archive / "07" / "Archive.json", Platform::ToJson(MakeArchive("not a slot")));
        // The repaired table is written once: a kill after an earlier write of an emptier table
        // would leave every save off the list.
        int tableWrites = 0;
        SetAtomicWriteFaultHook([&tableWrites](AtomicWriteStage stage, const fs::path& file) {
            tableWrites += stage == AtomicWriteStage::BeforeRename && file.filename() == "ArchiveInfo.json";
        });

        const auto& table = ArchiveManager::ArchiveInfos();
        EXPECT_EQ(tableWrites, 1);
        ASSERT_EQ(table.size(), 100u);
        for (int i = 0; i < c.StoredKept; ++i) {
            ASSERT_NE(table[i], nullptr);
            EXPECT_EQ(table[i]->ArchiveName, "Stored" + Platform::FormatInt(i));
        }
        const std::string expected1 = c.StoredKept > 1 ? "Stored1" : "存档1";
        ASSERT_NE(table[1], nullptr);
        EXPECT_EQ(table[1]->ArchiveName, expected1);
        const std::string expected50 = c.StoredKept > 50 ? "Stored50" : "存档50";
        ASSERT_NE(table[50], nullptr);
        EXPECT_EQ(table[50]->ArchiveName, expected50);
        if (c.StoredKept <= 50) {
            EXPECT_EQ(table[50]->Content, "五十号");
            EXPECT_EQ(table[50]->Index, 50);
        }
        if (c.StoredKept <= 60) {
            EXPECT_EQ(table[60], nullptr);
            EXPECT_EQ(table[70], nullptr);
        }
        EXPECT_EQ(ReadFile(archive / "ArchiveInfo.json.damaged"), c.Text);
        const auto stored = Platform::FromJson<ArchiveManager::ArchiveInfoTable>(ReadFile(archive / "ArchiveInfo.json"));
        ASSERT_TRUE(stored.has_value());
        ASSERT_EQ(stored->size(), 100u);
        ASSERT_NE((*stored)[50], nullptr);
        EXPECT_EQ((*stored)[50]->ArchiveName, expected50);
    }
}

TEST_F(SaveSlots, AMissingTableIsRebuiltFromTheSlotFolders)
{
    PutSlotFile(9, Platform::ToJson(MakeArchive("九")));
    ASSERT_NE(ArchiveManager::ArchiveInfos()[9], nullptr);
    EXPECT_EQ(StoredTable()[9]->ArchiveName, "存档9");
    EXPECT_FALSE(fs::exists(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged"));
}

TEST_F(SaveSlots, SaveListLoadAndDeleteASlot)
{
    ArchiveManager::SaveArchive(MakeArchive("最后一句"), nullptr, 12);

    const auto& entry = ArchiveManager::ArchiveInfos()[12];
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ArchiveName, "存档12");
    EXPECT_EQ(entry->Index, 12);
    EXPECT_EQ(entry->Content, "最后一句");
    EXPECT_TRUE(std::regex_match(entry->SaveTime.Value(), std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})")));
    ASSERT_TRUE(entry->Tags.has_value());
    EXPECT_EQ(entry->Tags->size(), 8u);
    EXPECT_EQ(StoredTable()[12]->ArchiveName, "存档12");

    Restart();
    ASSERT_NE(ArchiveManager::ArchiveInfos()[12], nullptr);
    const Archive loaded = ArchiveManager::LoadArchive(12);
    EXPECT_EQ(loaded.ScriptName, "E01");
    EXPECT_EQ(loaded.TargetIndex, 40);
    ASSERT_EQ(loaded.HistoryList.size(), 2u);
    EXPECT_EQ(loaded.HistoryList[1]->Content, "最后一句");
    EXPECT_EQ(loaded.PersistentData.At("E01").CommandPersistentData.At(630), R"({"choice":"{}"})");

    ArchiveManager::DeleteArchive(12);
    EXPECT_EQ(ArchiveManager::ArchiveInfos()[12], nullptr);
    EXPECT_EQ(StoredTable()[12], nullptr);
    EXPECT_FALSE(fs::exists(Folder.Data() / "Archive" / "12"));
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(12); }), "存档不存在");
}

TEST_F(SaveSlots, SavingOverARenamedSlotGivesBackItsStandardName)
{
    ArchiveManager::SaveArchive(MakeArchive("a"), nullptr, 5);
    auto& entry = ArchiveManager::ArchiveInfos()[5];
    entry->ArchiveName = "我的存档";
    entry->Tags->at(0) = "tag";
    ArchiveManager::SaveInfo();
    EXPECT_EQ(StoredTable()[5]->ArchiveName, "我的存档");

    ArchiveManager::SaveArchive(MakeArchive("b"), nullptr, 5);
    EXPECT_EQ(ArchiveManager::ArchiveInfos()[5]->ArchiveName, "存档5");
    for (const auto& tag : *ArchiveManager::ArchiveInfos()[5]->Tags)
        EXPECT_TRUE(tag.IsNull()) << "a saved slot's eight tag positions start as null";
}

TEST_F(SaveSlots, AFailedSlotWriteGivesTheSlotItsEntryBack)
{
    ArchiveManager::SaveArchive(MakeArchive("a"), nullptr, 5);
    auto& entry = ArchiveManager::ArchiveInfos()[5];
    entry->ArchiveName = "我的存档";
    entry->Tags->at(0) = "tag";
    ArchiveManager::SaveInfo();
    SetAtomicWriteFaultHook([](AtomicWriteStage stage, const fs::path& file) {
        if (stage == AtomicWriteStage::PartlyWritten && file.filename() == "Archive.json")
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "disk full");
    });

    for (int slot : {5, 6}) {
        SCOPED_TRACE(slot);
        EXPECT_THROW(ArchiveManager::SaveArchive(MakeArchive("b"), nullptr, slot), std::system_error);
    }
    for (const ArchiveManager::ArchiveInfoTable& table : {ArchiveManager::ArchiveInfos(), StoredTable()}) {
        ASSERT_NE(table[5], nullptr);
        EXPECT_EQ(table[5]->ArchiveName, "我的存档");
        EXPECT_EQ(table[5]->Tags->at(0), "tag");
        EXPECT_EQ(table[5]->Content, "a");
        EXPECT_EQ(table[6], nullptr);
    }
    EXPECT_EQ(ArchiveManager::LoadArchive(5).HistoryList.back()->Content, "a");
}

TEST_F(SaveSlots, ATableThatCannotBeKeptAsideIsNotReportedAsKept)
{
    WriteFile(TableFile(), "{broken");
    WriteFile(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged" / "in the way", "");
    EXPECT_EQ(ArchiveManager::ArchiveInfos().size(), 100u);
    EXPECT_TRUE(Log.Contains(LogLevel::Warning, "ArchiveInfo.json could not be used"));
    EXPECT_FALSE(Log.Contains(LogLevel::Warning, "kept as"));
}

TEST_F(SaveSlots, AGameWithAnEmptyBacklogIsSavedWithAnEmptyContent)
{
    ArchiveManager::SaveArchive(MakeArchive("", 0), nullptr, 0);
    ASSERT_NE(ArchiveManager::ArchiveInfos()[0], nullptr);
    EXPECT_EQ(ArchiveManager::ArchiveInfos()[0]->Content, "");
    EXPECT_TRUE(ArchiveManager::LoadArchive(0).HistoryList.empty());
}

TEST_F(SaveSlots, IndicesOutsideTheTableChangeNothing)
{
    ArchiveManager::ArchiveInfos();
    const std::string before = ReadFile(TableFile());
    for (int index : {-1, 100}) {
        EXPECT_THROW(ArchiveManager::SaveArchive(MakeArchive("x"), nullptr, index), std::out_of_range);
        EXPECT_THROW(ArchiveManager::DeleteArchive(index), std::out_of_range);
        EXPECT_THROW(ArchiveManager::LoadArchive(index), std::out_of_range);
    }
    EXPECT_EQ(ReadFile(TableFile()), before);
}

TEST_F(SaveSlots, UnreadableSavedGamesAreReportedAsSuch)
{
    PutSlotFile(3, "null");
    PutSlotFile(4, "{\"TargetIndex\":\"x\"}");
    PutSlotFile(6, "");
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(3); }), "存档损坏或不兼容");
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(4); }), "存档损坏或不兼容");
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(6); }), "存档不存在");
}

// A process killed at random moments while it saves slot after slot: whatever moment it dies at,
// the table and every saved game stay readable.
TEST_F(SaveSlots, AKilledSaveLeavesTheTableAndTheGamesReadable)
{
    ArchiveManager::SaveArchive(MakeArchive("first"), nullptr, 0);
    std::mt19937 random(12345);
    int interrupted = 0;  // rounds killed in the middle of a write
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                ArchiveManager::SaveArchive(MakeArchive(std::string(100 + (i % 7) * 400, 'x'), 50 + i % 100), nullptr, i % 3);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 15000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        for (const auto& entry : fs::recursive_directory_iterator(Folder.Data()))
            interrupted += entry.path().extension() == ".tmp";
        Restart();
        const auto table = ArchiveManager::ArchiveInfos();
        ASSERT_FALSE(fs::exists(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged")) << "round " << round;
        ASSERT_NE(table[0], nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            if (!table[static_cast<size_t>(slot)])
                continue;
            const Platform::NullableString text = DataManager::LoadArchive(slot);
            if (text.IsNull())
                continue;  // the entry was written, the game not yet: "存档不存在", nothing lost
            EXPECT_NO_THROW(ArchiveManager::LoadArchive(slot)) << "round " << round << ", slot " << slot;
        }
    }
    EXPECT_GT(interrupted, 0) << "no kill landed inside a write";
}
