/*
 * Exercises ArchiveManager's hundred save slots against real files: the table ArchiveInfo.json and
 * one Archive.json in a numbered folder per slot. Tests put files in place by hand or through
 * SaveArchive, call Restart to make the services read the folder again, then compare the table in
 * memory, the table on disk and the loaded game. Write failures are injected through
 * SetAtomicWriteFaultHook, whose callback gets the stage and the file. The last test forks
 * children that save in a loop, kills them, and uses save numbers sent through a pipe to decide
 * which game each slot may hold.
 */
#include "game/Managers/Static/ArchiveManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <map>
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

// Builds a game whose last backlog line is lastLine, the text a slot's table entry shows as
// Content. With the default of 2 lines, entry 0 reads 第0行 and entry 1 reads lastLine; with 0 the
// loop does not run, the backlog stays empty and lastLine goes unused.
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
    // Reads the file anew on each call, so it shows what is on disk and not what the manager holds
    // in memory. A file that does not parse makes value() throw, which fails the test.
    ArchiveManager::ArchiveInfoTable StoredTable() const
    {
        return Platform::FromJson<ArchiveManager::ArchiveInfoTable>(ReadFile(TableFile())).value();
    }
    // Writes the slot's file without going through the manager: no table entry is made, so the
    // slot can only get onto the list through the repair done when the table is loaded.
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
    // One null and then 99 more make the 100 expected elements. Loading the table writes its file
    // even when there is nothing to list.
    std::string empty = "[null";
    for (int i = 1; i < 100; ++i)
        empty += ",null";
    EXPECT_EQ(ReadFile(TableFile()), empty + "]");
    EXPECT_TRUE(Log.Contains(LogLevel::Info, "ArchiveManager初始化完成"));
    EXPECT_FALSE(fs::exists(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged"));
}

// A table is set aside as a whole when it cannot be parsed or does not have 100 elements. Entries
// that can still be read are kept by position, and gaps are filled from slot folders that hold a
// readable game.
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
        // Each case needs its own folder, and building it points the services there. The fixture's
        // TableFile and PutSlotFile still lead to the other folder, so paths here start from the
        // local one.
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
        // BeforeRename marks a table write that is about to replace the file. The hook is set
        // before the first ArchiveInfos() call because that call does the loading and the repair.
        SetAtomicWriteFaultHook([&tableWrites](AtomicWriteStage stage, const fs::path& file) {
            tableWrites += stage == AtomicWriteStage::BeforeRename && file.filename() == "ArchiveInfo.json";
        });

        const auto& table = ArchiveManager::ArchiveInfos();
        EXPECT_EQ(tableWrites, 1);
        ASSERT_EQ(table.size(), 100u);
        // With 120 stored entries, 0 to 99 are kept and 100 to 119 are dropped. An entry without a
        // slot folder, such as 2, keeps its stored name.
        for (int i = 0; i < c.StoredKept; ++i) {
            ASSERT_NE(table[i], nullptr);
            if (i != 1 && i != 50)
                EXPECT_EQ(table[i]->ArchiveName, "Stored" + Platform::FormatInt(i));
        }
        // Slots 1 and 50 hold games whose last line is not what a stored entry shows ("c"), so
        // they are made again from their games whether the table kept them or not.
        const std::string expected50 = "存档50";
        ASSERT_NE(table[1], nullptr);
        EXPECT_EQ(table[1]->ArchiveName, "存档1");
        ASSERT_NE(table[50], nullptr);
        EXPECT_EQ(table[50]->ArchiveName, expected50);
        EXPECT_EQ(table[50]->Content, "五十号");
        EXPECT_EQ(table[50]->Index, 50);
        // The games of 60 and 70 cannot be read, so no entry can be made from them. With 120
        // entries the table already held both slots and keeps them, so the check applies only
        // where StoredKept is 0 or 3.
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

// Each entry is checked against its own slot; one that is wrong is made again from the slot's
// game and every other entry, with the player's names and tags, stays as it was.
TEST_F(SaveSlots, EachTableEntryIsCheckedAgainstItsSlotAndTheRestIsKept)
{
    for (int slot : {1, 2, 3, 4, 5, 6})
        ArchiveManager::SaveArchive(MakeArchive("第" + Platform::FormatInt(slot) + "号的最后一句"), nullptr, slot);
    ArchiveManager::ArchiveInfos()[6]->ArchiveName = "我的存档";
    ArchiveManager::SaveInfo();
    PutSlotFile(8, "{broken");  // an unreadable game under an empty entry stays off the list
    // The edits go through parsed JSON so that the table stays an array of 100 elements; a wrong
    // length would take the other path, where the whole table is set aside.
    auto stored = Platform::ParseJson(ReadFile(TableFile()));
    stored[1] = Platform::ParseJson(R"({"Index":"one"})");               // cannot be read
    stored[2]["Index"] = 9;                                              // names another slot
    stored[3] = nullptr;                                                 // empty over a readable game
    stored[4]["Content"] = "另一次存档的最后一句";                       // another save's line
    stored[5]["Index"] = nullptr;                                        // null number: its default 0
    stored[5]["Tags"] = nullptr;
    WriteFile(TableFile(), Platform::DumpJson(stored));
    Restart();

    const auto& table = ArchiveManager::ArchiveInfos();
    for (int slot : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(slot);
        ASSERT_NE(table[slot], nullptr);
        EXPECT_EQ(table[slot]->Index, slot);
        EXPECT_EQ(table[slot]->Content, "第" + Platform::FormatInt(slot) + "号的最后一句");
        EXPECT_EQ(table[slot]->ArchiveName, "存档" + Platform::FormatInt(slot));
    }
    ASSERT_NE(table[6], nullptr);
    EXPECT_EQ(table[6]->ArchiveName, "我的存档");
    EXPECT_EQ(table[8], nullptr);
    EXPECT_FALSE(fs::exists(Folder.Data() / "Archive" / "ArchiveInfo.json.damaged")) << "the table was not thrown away";
    EXPECT_EQ(StoredTable()[2]->Index, 2) << "the repaired table is written";
    EXPECT_EQ(StoredTable()[6]->ArchiveName, "我的存档");
    for (int slot : {1, 2, 3, 4, 5})
        EXPECT_TRUE(Log.Contains(LogLevel::Warning, "Save slot " + Platform::FormatInt(slot) + " repaired from its folder"));
    EXPECT_FALSE(Log.Contains(LogLevel::Warning, "Save slot 6 repaired"));

    const std::string clean = ReadFile(TableFile());
    Restart();
    ArchiveManager::ArchiveInfos();
    EXPECT_EQ(ReadFile(TableFile()), clean) << "a table that agrees with its slots is not rewritten";
}

// Outside files may hold null wherever a value may be missing: the game still loads.
TEST_F(SaveSlots, ASavedGameWithNullsLoadsAsItsDefaults)
{
    PutSlotFile(3, R"({"ScriptName":"E01","TargetIndex":null,"HistoryList":[{"ScriptName":"E01","TargetIndex":null,)"
                   R"("IsChioce":null,"Name":null,"Content":"早","VoiceKey":null}],"PersistentData":null,"PerScriptData":null})");
    const Archive archive = ArchiveManager::LoadArchive(3);
    EXPECT_EQ(archive.TargetIndex, 0);
    ASSERT_EQ(archive.HistoryList.size(), 1u);
    EXPECT_FALSE(archive.HistoryList[0]->IsChioce);
    ASSERT_NE(ArchiveManager::ArchiveInfos()[3], nullptr) << "listed again from its folder";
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
    // Only Archive.json fails, partway through its write, while ArchiveInfo.json can still be
    // written. SaveArchive empties the slot's entry before it writes the game, so it has to put
    // the old entry back both in memory and on disk: the renamed one for slot 5, null for slot 6.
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

// The game is on disk once its file is written: a table that cannot be written after it is
// reported, and the next start lists the slot again from its game.
TEST_F(SaveSlots, ATableWriteThatFailsAfterTheGameLosesNoSave)
{
    ArchiveManager::SaveArchive(MakeArchive("a"), nullptr, 5);
    bool gameWritten = false;
    // SaveArchive writes the table with slot 5 emptied, then the game, then the table with the new
    // entry. The first write passes because gameWritten is still false, the second sets it, and
    // the third throws just before its rename, which leaves the emptied table on disk.
    SetAtomicWriteFaultHook([&gameWritten](AtomicWriteStage stage, const fs::path& file) {
        if (stage != AtomicWriteStage::BeforeRename)
            return;
        gameWritten = gameWritten || file.filename() == "Archive.json";
        if (gameWritten && file.filename() == "ArchiveInfo.json")
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "disk full");
    });
    EXPECT_NO_THROW(ArchiveManager::SaveArchive(MakeArchive("b"), nullptr, 5));
    EXPECT_TRUE(Log.Contains(LogLevel::Error, "could not be written after saving slot 5"));
    EXPECT_EQ(ArchiveManager::ArchiveInfos()[5]->Content, "b");
    EXPECT_EQ(StoredTable()[5], nullptr) << "emptied before the game was written";
    // gameWritten is still true, so the hook would also stop the table write that the repair after
    // the restart makes.
    SetAtomicWriteFaultHook({});

    Restart();
    ASSERT_NE(ArchiveManager::ArchiveInfos()[5], nullptr);
    EXPECT_EQ(ArchiveManager::ArchiveInfos()[5]->Content, "b");
}

TEST_F(SaveSlots, ATableThatCannotBeKeptAsideIsNotReportedAsKept)
{
    WriteFile(TableFile(), "{broken");
    // WriteFile creates the parent folders, so ArchiveInfo.json.damaged becomes a folder with a
    // file in it, and the damaged table cannot be put under that name.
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

// A file with text that is no game counts as damaged, whether it is null or has a wrong type; an
// empty file is treated like a slot with no game at all.
TEST_F(SaveSlots, UnreadableSavedGamesAreReportedAsSuch)
{
    PutSlotFile(3, "null");
    PutSlotFile(4, "{\"TargetIndex\":\"x\"}");
    PutSlotFile(6, "");
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(3); }), "存档损坏或不兼容");
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(4); }), "存档损坏或不兼容");
    EXPECT_EQ(MessageOf([] { ArchiveManager::LoadArchive(6); }), "存档不存在");
}

namespace {

constexpr int c_KillSlots[] = {0, 7, 23, 99};

// The slot that save number `k` of the kill test goes to.
int KillSlotOf(std::int64_t k)
{
    // The product scatters neighbouring numbers over the four slots: k = 1 gives 2654435761, which
    // shifted right by 7 is 20737779, and modulo 4 that is 3, so slot 99; k = 4 gives 82951117,
    // remainder 1, slot 7. The multiplication is done in 64 bits, which the test's numbers, about
    // 200 million at most, do not overflow.
    return c_KillSlots[static_cast<std::size_t>((k * 2654435761u) >> 7) % std::size(c_KillSlots)];
}

// A game as the player has one after an hour: a long backlog, choices, carried variables.
Archive RealisticGame(std::int64_t k)
{
    // The backlog has 300 to 499 entries, depending on k. The last line carries the save number,
    // which the test reads back from both the entry and the game, so the loop below lengthens the
    // other lines and must leave this one alone.
    Archive archive = MakeArchive("第" + Platform::FormatInt(k) + "次存档", 300 + static_cast<int>(k % 200));
    for (const auto& entry : archive.HistoryList)
        if (entry->Content != archive.HistoryList.back()->Content)
            entry->Content = entry->Content.Value() + "，她说着把伞收了起来，雨还在下，街灯一盏接一盏地亮了。";
    for (int index = 99; index < 1500; index += 150)
        archive.PersistentData["E01"].CommandPersistentData.Set(index, R"({"choice":"{\"Content\":\"去面馆\",\"Option\":3}"})");
    PerScriptData carried;
    carried.KnowledgeScore = static_cast<int>(k % 9);
    carried.VariableData.Set("withvadek", VariableData{VariableType::Bool, k % 2 ? "true" : "false"});
    archive.PerScriptData.Set("E02", carried);
    return archive;
}

// Save numbers the child began and finished, as it reported them through the pipe.
struct ChildReport {
    std::int64_t LastBegun = -1;
    std::int64_t LastFinished = -1;
};

ChildReport ReadReport(int fd)
{
    ChildReport report;
    std::string text;
    char buffer[4096];
    // Reads until end of file, which comes only when no process holds the write end any more: the
    // parent must have closed its copy and the child must be dead.
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    std::size_t at = 0;
    while (at + 9 <= text.size()) {  // whole records only: a kill may cut the last one
        std::int64_t value = 0;
        std::memcpy(&value, text.data() + at + 1, sizeof value);
        (text[at] == 'B' ? report.LastBegun : report.LastFinished) = value;
        at += 9;
    }
    return report;
}

void Report(int fd, char kind, std::int64_t k)
{
    // Nine bytes go out in one write: the kind, B for begun or E for finished, then the number in
    // the machine's own byte order, which a forked child shares with its parent.
    char record[9];
    record[0] = kind;
    std::memcpy(record + 1, &k, sizeof k);
    [[maybe_unused]] const ssize_t written = write(fd, record, sizeof record);
}

}  // namespace

// A process killed at random moments while it saves game after game into several slots: after
// every restart each slot's entry and its game come from the same save, and that save is the
// slot's last finished one or the one in flight when the process died, never an older one.
TEST_F(SaveSlots, AKilledSaveLeavesEachSlotWithTheEntryAndTheGameOfOneSave)
{
    std::map<int, std::int64_t> expected;  // slot -> save number its game must show
    std::int64_t next = 0;
    // Each slot gets a first save, so every later restart finds a game in it. The numbers come out
    // as 0, 1, 2 and 4: after slot 23 takes 2, number 3 is skipped because KillSlotOf(3) is 23
    // too.
    for (const int slot : c_KillSlots) {
        ArchiveManager::SaveArchive(RealisticGame(next), nullptr, slot);
        expected[slot] = next++;
        while (KillSlotOf(next) == slot)
            ++next;
    }
    auto saveNumberOf = [](const Platform::NullableString& text) -> std::int64_t {
        static const std::regex pattern("第(\\d+)次存档");
        std::smatch match;
        const std::string value = text.ValueOrEmpty();
        // 第17次存档 gives 17; a null, an empty text or a line of another form gives -1, since
        // regex_match must match the whole value.
        return std::regex_match(value, match, pattern) ? std::stoll(match[1]) : -1;
    };
    std::mt19937 random(20261229);
    int inFlight = 0;
    constexpr int c_Kills = 200;
    for (int round = 0; round < c_Kills; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        // The child's counting is lost to the parent, so each round starts a million higher: round
        // 0 begins at 5 and round 1 at 1000005. Numbers of different rounds do not mix, and a
        // higher number is a later save.
        const std::int64_t first = next + round * 1000000LL;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            // B goes out before the save and E after it, so a kill anywhere inside SaveArchive
            // leaves a B without its E. The loop has no end of its own; the kill is what stops the
            // child.
            for (std::int64_t k = first;; ++k) {
                Report(channel[1], 'B', k);
                ArchiveManager::SaveArchive(RealisticGame(k), nullptr, KillSlotOf(k));
                Report(channel[1], 'E', k);
            }
        }
        close(channel[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(300, 40000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits for the child's death before the pipe and the folder are read, so no save can
        // still change them.
        waitpid(child, &status, 0);
        const ChildReport report = ReadReport(channel[0]);
        close(channel[0]);
        // Replays the finished saves in order, so the highest number wins for each slot. With no
        // finished save LastFinished is -1 and the loop does nothing.
        for (std::int64_t k = first; k <= report.LastFinished; ++k)
            expected[KillSlotOf(k)] = k;
        const bool cut = report.LastBegun > report.LastFinished;
        inFlight += cut;

        Restart();
        const auto table = ArchiveManager::ArchiveInfos();
        for (const int slot : c_KillSlots) {
            SCOPED_TRACE("round " + std::to_string(round) + ", slot " + std::to_string(slot));
            const std::int64_t game = saveNumberOf(ArchiveManager::LoadArchive(slot).HistoryList.back()->Content);
            ASSERT_NE(table[static_cast<std::size_t>(slot)], nullptr);
            EXPECT_EQ(saveNumberOf(table[static_cast<std::size_t>(slot)]->Content), game) << "entry and game of different saves";
            // The kill may fall before the new game reached the disk, or after it but before the E
            // was sent. Both the old and the new number are therefore right for the slot in
            // flight, and only for that slot.
            const bool isNew = cut && KillSlotOf(report.LastBegun) == slot && game == report.LastBegun;
            EXPECT_TRUE(game == expected[slot] || isNew) << "game " << game << ", expected " << expected[slot];
            // Whichever save was found becomes the base for the next round; without this, an
            // accepted unfinished save would look wrong after the next restart.
            expected[slot] = game;
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(inFlight, c_Kills / 2) << "too few kills landed inside a save";
}
