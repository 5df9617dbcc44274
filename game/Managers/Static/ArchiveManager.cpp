#include "game/Managers/Static/ArchiveManager.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/Managers/Static/DataFileReader.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Utils/LocalTime.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"
#include "platform/Json/JsonError.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {
namespace {

constexpr int c_SlotCount = DataManager::c_SlotCount;
constexpr int c_TagCount = 8;

std::optional<ArchiveManager::ArchiveInfoTable>& Table()
{
    static std::optional<ArchiveManager::ArchiveInfoTable> table;
    return table;
}

std::shared_ptr<ArchiveInfo> MakeEntry(const Archive& archive, int index, std::time_t time)
{
    auto info = std::make_shared<ArchiveInfo>();
    info->Index = index;
    info->ArchiveName = "存档" + Platform::FormatInt(index);
    info->SaveTime = FormatLocalTime(time, "%Y/%m/%d %H:%M:%S");
    // A game saved before any line was shown has nothing to show for the slot.
    info->Content = archive.HistoryList.empty() || !archive.HistoryList.back()
                        ? Platform::NullableString("")
                        : archive.HistoryList.back()->Content;
    info->Tags.emplace(c_TagCount);
    return info;
}

// What a slot folder holds, as far as the table is concerned.
// The saved game of a slot, or none when it is missing or cannot be read (reported).
std::optional<Archive> ReadSlotGame(int index)
{
    try {
        const Platform::NullableString text = DataManager::LoadArchive(index);
        if (!IsNullOrEmpty(text))
            return Platform::FromOutsideJson<Archive>(text.Value());
    } catch (const std::exception& error) {
        Platform::Log::Warning("Save slot " + Platform::FormatInt(index) + " could not be read: " + error.what());
    }
    return std::nullopt;
}

// The text its entry shows for the game: the last line shown.
Platform::NullableString LastLineOf(const Archive& archive)
{
    return MakeEntry(archive, 0, 0)->Content;
}

// Checks entry `index` against its slot folder, the saved game being what counts: an entry that
// names another slot or shows another game's last line, and an empty or unreadable entry whose
// folder holds a readable game, are made again from the folder. Returns the reason when the entry
// was changed.
std::optional<std::string> ReconcileSlot(std::shared_ptr<ArchiveInfo>& entry, bool unreadable, int index,
                                         const std::optional<std::time_t>& gameTime)
{
    if (!entry && !unreadable && !gameTime)
        return std::nullopt;  // empty slot, no game: nothing to check (no file is read)
    const std::optional<Archive> game = gameTime ? ReadSlotGame(index) : std::nullopt;
    if (!game) {
        // An entry whose game is missing or damaged is kept: the load reports which it is.
        if (unreadable)
            return std::string("its entry could not be read and the folder holds no readable game");
        return std::nullopt;
    }
    std::string reason;
    if (unreadable)
        reason = "its entry could not be read";
    else if (!entry)
        reason = "it was empty in the table while its folder holds a saved game";
    else if (entry->Index != index)
        reason = "its entry named slot " + Platform::FormatInt(entry->Index);
    else if (entry->Content != LastLineOf(*game))
        reason = "its entry described another save than its saved game";
    else
        return std::nullopt;
    entry = MakeEntry(*game, index, gameTime.value_or(std::time(nullptr)));
    return reason;
}

// Every slot checked against its folder; true when the table changed.
bool ReconcileTable(ArchiveManager::ArchiveInfoTable& table, const std::vector<bool>& unreadable)
{
    std::vector<std::optional<std::time_t>> gameTimes(c_SlotCount);
    for (const auto& [index, time] : DataManager::ListArchiveFiles())
        gameTimes[static_cast<std::size_t>(index)] = time;
    bool changed = false;
    for (int index = 0; index < c_SlotCount; ++index) {
        const auto i = static_cast<std::size_t>(index);
        const std::optional<std::string> reason = ReconcileSlot(table[i], unreadable[i], index, gameTimes[i]);
        if (!reason)
            continue;
        changed = true;
        Platform::Log::Warning("Save slot " + Platform::FormatInt(index) + " repaired from its folder: " + *reason);
    }
    return changed;
}

// Reads the stored table entry by entry: an entry that cannot be read is marked in `unreadable`
// and left empty, the others are kept. Why the table as a whole cannot be used, or an empty text
// when it can; `stored` then holds its entries (none for the document null).
std::string ReadStored(const std::string& text, std::optional<ArchiveManager::ArchiveInfoTable>& stored,
                       std::vector<bool>& unreadable)
{
    try {
        Platform::JsonReader reader(text, Platform::JsonNulls::KeepDefaults);
        if (Platform::JsonDetail::TakeNull(reader)) {
            reader.Finish();
            return "it holds null";
        }
        if (reader.Peek() != Platform::JsonKind::Array)
            return "it is not a list (" + reader.DescribeNext() + ")";
        ArchiveManager::ArchiveInfoTable entries;
        reader.BeginArray();
        while (reader.NextElement()) {
            const std::string_view entryText = reader.SkipAndGetText();
            try {
                entries.push_back(Platform::FromOutsideJson<std::shared_ptr<ArchiveInfo>>(entryText).value_or(nullptr));
                unreadable.push_back(false);
            } catch (const Platform::JsonError& error) {
                Platform::Log::Warning("ArchiveInfo.json: entry " + Platform::FormatInt(static_cast<std::int64_t>(entries.size())) +
                                       " could not be read (" + error.what() + ")");
                entries.push_back(nullptr);
                unreadable.push_back(true);
            }
        }
        reader.Finish();
        stored = std::move(entries);
    } catch (const Platform::JsonError& error) {
        return error.what();
    }
    if (stored->size() != static_cast<size_t>(c_SlotCount))
        return "it holds " + Platform::FormatInt(static_cast<std::int64_t>(stored->size())) + " entries";
    return {};
}

void SetUp()
{
    Platform::NullableString text;
    std::string problem;
    bool damagedFile = false;
    try {
        text = DataManager::LoadArchiveInfo();
    } catch (const DamagedDataFileError& error) {
        problem = error.what();
        damagedFile = true;
    }
    std::optional<ArchiveManager::ArchiveInfoTable> stored;
    std::vector<bool> unreadable;
    if (!damagedFile && IsNullOrEmpty(text))
        problem = "it is missing or empty";
    else if (!damagedFile)
        problem = ReadStored(text.Value(), stored, unreadable);
    if (!problem.empty() && (damagedFile || !IsNullOrEmpty(text))) {
        const bool kept = DataManager::KeepDamagedArchiveInfo();
        Platform::Log::Warning("ArchiveInfo.json could not be used as it is (" + problem + "); " +
                               (kept ? "kept as ArchiveInfo.json.damaged and rebuilt" : "rebuilt"));
    }
    // Repaired in memory and written once: an empty table on disk, even for a moment, would hide
    // every saved game if the process died before the repaired one followed.
    ArchiveManager::ArchiveInfoTable table(c_SlotCount);
    if (stored) {  // a table of another length: its first entries stay where they were
        for (size_t i = 0; i < stored->size() && i < static_cast<size_t>(c_SlotCount); ++i)
            table[i] = (*stored)[i];
    }
    unreadable.resize(c_SlotCount, false);
    const bool repaired = ReconcileTable(table, unreadable);
    Table() = std::move(table);
    if (!problem.empty() || repaired)
        ArchiveManager::SaveInfo();
    Platform::Log::Info("ArchiveManager初始化完成");
}

}  // namespace

ArchiveManager::ArchiveInfoTable& ArchiveManager::ArchiveInfos()
{
    if (!Table())
        SetUp();
    return *Table();
}

void ArchiveManager::SaveInfo()
{
    DataManager::SaveArchiveInfo(Platform::ToJson(ArchiveInfos()));
}

void ArchiveManager::SaveArchive(const Archive& archive, const Platform::Texture2D* screenshot, int index)
{
    DataManager::CheckSlotIndex(index);
    const std::string text = Platform::ToJson(archive);
    std::shared_ptr<ArchiveInfo>& entry = ArchiveInfos()[static_cast<size_t>(index)];
    const std::shared_ptr<ArchiveInfo> previous = entry;
    std::shared_ptr<ArchiveInfo> made = MakeEntry(archive, index, std::time(nullptr));
    // The slot is emptied in the table before its files change and filled once they are written,
    // so that a save cut off at any moment leaves an empty entry beside a whole game file (the old
    // one or the new one), which the next start lists again from the game itself.
    if (previous) {
        entry = nullptr;
        try {
            SaveInfo();
        } catch (...) {
            entry = previous;  // the file kept the old table
            throw;
        }
    }
    try {
        DataManager::SaveArchive(text, screenshot, index);
    } catch (...) {
        // The slot's game was not replaced: its old entry, with the player's name and tags, comes back.
        entry = previous;
        if (previous) {
            try {
                SaveInfo();
            } catch (const std::exception& restoreError) {
                Platform::Log::Error("ArchiveInfo.json could not be restored after a failed save into slot " +
                                     Platform::FormatInt(index) + ": " + restoreError.what());
            }
        }
        throw;
    }
    entry = std::move(made);
    try {
        SaveInfo();
    } catch (const std::exception& error) {
        // The game is saved; the table on disk still shows the slot empty and the next start
        // lists it again from its folder.
        Platform::Log::Error("ArchiveInfo.json could not be written after saving slot " + Platform::FormatInt(index) +
                             ": " + error.what());
    }
}

void ArchiveManager::DeleteArchive(int index)
{
    DataManager::CheckSlotIndex(index);
    ArchiveInfos()[static_cast<size_t>(index)] = nullptr;
    SaveInfo();
    DataManager::DeleteArchive(index);
}

Archive ArchiveManager::LoadArchive(int index)
{
    DataManager::CheckSlotIndex(index);
    Platform::NullableString text;
    try {
        text = DataManager::LoadArchive(index);
    } catch (const DamagedDataFileError&) {
        throw std::runtime_error("存档损坏或不兼容");
    }
    if (IsNullOrEmpty(text))
        throw std::runtime_error("存档不存在");
    std::optional<Archive> archive;
    try {
        archive = Platform::FromOutsideJson<Archive>(text.Value());
    } catch (const Platform::JsonError&) {
        throw std::runtime_error("存档损坏或不兼容");
    }
    if (!archive)
        throw std::runtime_error("存档损坏或不兼容");
    return std::move(*archive);
}

void ArchiveManager::Reset()
{
    Table().reset();
}

}  // namespace Oskelt
