#include "game/Managers/Static/ArchiveManager.h"

#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/Managers/Static/DataManager.h"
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

void CheckIndex(int index)
{
    if (index < 0 || index >= c_SlotCount)
        throw std::out_of_range("Save slot index out of range (0 to 99): " + Platform::FormatInt(index));
}

// "yyyy/MM/dd HH:mm:ss" in local time.
std::string FormatSaveTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

std::shared_ptr<ArchiveInfo> MakeEntry(const Archive& archive, int index, std::time_t time)
{
    auto info = std::make_shared<ArchiveInfo>();
    info->Index = index;
    info->ArchiveName = "存档" + Platform::FormatInt(index);
    info->SaveTime = FormatSaveTime(time);
    // A game saved before any line was shown has nothing to show for the slot.
    info->Content = archive.HistoryList.empty() || !archive.HistoryList.back()
                        ? Platform::NullableString("")
                        : archive.HistoryList.back()->Content;
    info->Tags.emplace(c_TagCount);
    return info;
}

// The saved game of a slot, or none when it is missing or unreadable.
std::optional<Archive> ReadArchive(int index)
{
    const Platform::NullableString text = DataManager::LoadArchive(index);
    if (IsNullOrEmpty(text))
        return std::nullopt;
    try {
        return Platform::FromJson<Archive>(text.Value());
    } catch (const Platform::JsonError&) {
        return std::nullopt;
    }
}

// Gives every empty slot whose folder holds a readable saved game its entry back.
void RecoverSlotsFromFolders(ArchiveManager::ArchiveInfoTable& table)
{
    for (const auto& [index, time] : DataManager::ListArchiveFiles()) {
        if (table[static_cast<size_t>(index)])
            continue;
        std::optional<Archive> archive;
        try {
            archive = ReadArchive(index);
        } catch (const std::exception& error) {
            Platform::Log::Warning("Save slot " + Platform::FormatInt(index) + " could not be read: " + error.what());
        }
        if (!archive)
            continue;
        table[static_cast<size_t>(index)] = MakeEntry(*archive, index, time);
        Platform::Log::Warning("Save slot " + Platform::FormatInt(index) + " was missing from ArchiveInfo.json; recovered from its folder");
    }
}

// Why the stored table cannot be used as it is, or an empty text when it can.
std::string ReadStored(const std::string& text, std::optional<ArchiveManager::ArchiveInfoTable>& stored)
{
    try {
        stored = Platform::FromJson<ArchiveManager::ArchiveInfoTable>(text);
    } catch (const Platform::JsonError& error) {
        return error.what();
    }
    if (!stored)
        return "it holds null";
    if (stored->size() != static_cast<size_t>(c_SlotCount))
        return "it holds " + Platform::FormatInt(static_cast<std::int64_t>(stored->size())) + " entries";
    return {};
}

void SetUp()
{
    const Platform::NullableString text = DataManager::LoadArchiveInfo();
    std::optional<ArchiveManager::ArchiveInfoTable> stored;
    const std::string problem = IsNullOrEmpty(text) ? "it is missing or empty" : ReadStored(text.Value(), stored);
    if (problem.empty()) {
        Table() = std::move(*stored);
    } else {
        if (!IsNullOrEmpty(text)) {
            const bool kept = DataManager::KeepDamagedArchiveInfo();
            Platform::Log::Warning("ArchiveInfo.json could not be used as it is (" + problem + "); " +
                                   (kept ? "kept as ArchiveInfo.json.damaged and rebuilt" : "rebuilt"));
        }
        // Repaired in memory and written once: an empty table on disk, even for a moment, would
        // hide every saved game if the process died before the repaired one followed.
        ArchiveManager::ArchiveInfoTable repaired(c_SlotCount);
        if (stored) {  // a table of another length: its first entries stay where they were
            for (size_t i = 0; i < stored->size() && i < static_cast<size_t>(c_SlotCount); ++i)
                repaired[i] = (*stored)[i];
        }
        RecoverSlotsFromFolders(repaired);
        Table() = std::move(repaired);
        ArchiveManager::SaveInfo();
    }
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
    CheckIndex(index);
    const std::string text = Platform::ToJson(archive);
    std::shared_ptr<ArchiveInfo>& entry = ArchiveInfos()[static_cast<size_t>(index)];
    std::shared_ptr<ArchiveInfo> previous = entry;
    entry = MakeEntry(archive, index, std::time(nullptr));
    try {
        SaveInfo();
    } catch (...) {
        entry = std::move(previous);  // the file kept the old table
        throw;
    }
    try {
        DataManager::SaveArchive(text, screenshot, index);
    } catch (...) {
        // The slot's game was not replaced: the table must not claim the new one, and the
        // player's name and tags of the slot come back.
        entry = std::move(previous);
        try {
            SaveInfo();
        } catch (const std::exception& restoreError) {
            Platform::Log::Error("ArchiveInfo.json could not be restored after a failed save into slot " +
                                 Platform::FormatInt(index) + ": " + restoreError.what());
        }
        throw;
    }
}

void ArchiveManager::DeleteArchive(int index)
{
    CheckIndex(index);
    ArchiveInfos()[static_cast<size_t>(index)] = nullptr;
    SaveInfo();
    DataManager::DeleteArchive(index);
}

Archive ArchiveManager::LoadArchive(int index)
{
    CheckIndex(index);
    const Platform::NullableString text = DataManager::LoadArchive(index);
    if (IsNullOrEmpty(text))
        throw std::runtime_error("存档不存在");
    std::optional<Archive> archive;
    try {
        archive = Platform::FromJson<Archive>(text.Value());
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
