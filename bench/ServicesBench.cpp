// What the player waits for in the game services: saving a slot (a full backlog and a thumbnail,
// flushed to the disk), reading the slot table when the save page opens, and writing the read-line
// record when the game is paused or left.
//
// The thumbnail is a readable 960 x 540 texture with a gradient, encoded to PNG as part of the save;
// every write is the real atomic write with its fsync calls.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Managers/GameServices.h"
#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/Managers/Static/AtomicFile.h"
#include "game/Managers/Static/DataManager.h"
#include "game/Managers/Static/HasReadManager.h"
#include "platform/Core/Log.h"
#include "platform/Render/Texture2D.h"
#include "platform/Strings/Numbers.h"
#include "tests/Support/TempFolder.h"

using namespace Oskelt;

namespace {

// A fresh data folder with the game services over it, the log silenced while it lives.
class BenchDataFolder {
public:
    BenchDataFolder()
    {
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
        ResetGameServices(m_Folder.Path);
    }
    ~BenchDataFolder()
    {
        ResetGameServices();
        Platform::Log::SetSink({});
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    TestSupport::TempFolder m_Folder;
};

// A picture with some detail, so the encoder has real work (a flat colour compresses to nothing).
std::unique_ptr<Platform::Texture2D> Thumbnail()
{
    auto texture = std::make_unique<Platform::Texture2D>(960, 540);
    std::span<uint8_t> pixels = texture->GetRawTextureData();
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x) {
            uint8_t* pixel = &pixels[(static_cast<size_t>(y) * 960 + x) * 4];
            pixel[0] = static_cast<uint8_t>(x);
            pixel[1] = static_cast<uint8_t>(y * 2);
            pixel[2] = static_cast<uint8_t>((x ^ y) * 7);
            pixel[3] = 255;
        }
    return texture;
}

Archive FullBacklog()
{
    Archive archive;
    archive.ScriptName = "E01";
    archive.TargetIndex = 1200;
    for (int i = 0; i < 500; ++i) {
        auto entry = std::make_shared<History>();
        entry->ScriptName = "E01";
        entry->TargetIndex = 700 + i;
        entry->Name = i % 3 ? "Serrin" : "Nerith";
        entry->Content = "这是第" + Platform::FormatInt(i) + "句台词，长度和故事里的一句话差不多，带着一些标点。";
        entry->VoiceKey = i % 3 ? "Serrin" : nullptr;
        archive.HistoryList.push_back(entry);
    }
    for (int index : {128, 630, 997})
        archive.PersistentData["E01"].CommandPersistentData.Set(index, R"({"choice":"{\"Content\":\"选项\",\"Option\":2}"})");
    return archive;
}

void SaveSlotWithThumbnail(benchmark::State& state)
{
    const BenchDataFolder folder;
    const Archive archive = FullBacklog();
    const auto thumbnail = Thumbnail();
    ArchiveManager::ArchiveInfos();
    int slot = 0;
    for (auto _ : state)
        ArchiveManager::SaveArchive(archive, thumbnail.get(), slot++ % 100);
}
BENCHMARK(SaveSlotWithThumbnail)->Unit(benchmark::kMillisecond)->Iterations(50);

// The save's disk work alone: the table and the archive as above, and a thumbnail-sized file of
// raw pixels (960 x 540 x 4 bytes, more than any PNG of it) written the same atomic way.
void SaveSlotDiskWorkOnly(benchmark::State& state)
{
    const BenchDataFolder folder;
    const Archive archive = FullBacklog();
    const std::string raw(960 * 540 * 4, '\x7f');
    ArchiveManager::ArchiveInfos();
    int slot = 0;
    for (auto _ : state) {
        const int index = slot++ % 100;
        ArchiveManager::SaveArchive(archive, nullptr, index);
        WriteFileAtomically(DataManager::PathDatabase::GetArchivePath(index) / "Screenshot.png", raw);
    }
}
BENCHMARK(SaveSlotDiskWorkOnly)->Unit(benchmark::kMillisecond)->Iterations(50);

// The share of the save that is the thumbnail's PNG encoding.
void EncodeThumbnail(benchmark::State& state)
{
    const auto thumbnail = Thumbnail();
    for (auto _ : state)
        benchmark::DoNotOptimize(thumbnail->EncodeToPNG().size());
}
BENCHMARK(EncodeThumbnail)->Unit(benchmark::kMillisecond)->Iterations(20);

// The start-up of the slot table with 100 used slots: the table read and every slot checked
// against its saved game.
void ReadFullSlotTable(benchmark::State& state)
{
    const BenchDataFolder folder;
    const Archive archive = FullBacklog();
    for (int slot = 0; slot < 100; ++slot)
        ArchiveManager::SaveArchive(archive, nullptr, slot);
    for (auto _ : state) {
        ArchiveManager::Reset();
        benchmark::DoNotOptimize(ArchiveManager::ArchiveInfos().size());
    }
}
BENCHMARK(ReadFullSlotTable)->Unit(benchmark::kMillisecond);

void WriteReadLineRecordOnSave(benchmark::State& state)
{
    const BenchDataFolder folder;
    HasReadManager::Initialize();
    for (int i = 0; i < 1500; ++i)
        HasReadManager::AddHasReadDialog("E01", Platform::FormatInt(i) + "一句已经读过的台词，带着它的文字。");
    for (auto _ : state)
        AppEventFunctionCallback::Save.Raise();
}
BENCHMARK(WriteReadLineRecordOnSave)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
