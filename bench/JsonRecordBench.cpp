// Writing and reading back a backlog of 500 entries, the largest record a saved game holds.
#include "platform/Json/Json.h"
#include "platform/Strings/Utf16.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Measures how long a Backlog record takes to turn into JSON text, to be read back, and to do both
// in one go. MakeBacklog builds the same data for all three benchmarks before their timed loops,
// so only the conversion is counted. PLATFORM_RECORD lists the members of each struct for the
// conversion, so keep that list in step with the fields.
struct BacklogEntry {
    std::string ScriptName;
    int TargetIndex = 0;
    bool IsChioce = false;
    Platform::NullableString Name;
    Platform::NullableString Content;
    Platform::NullableString VoiceKey;
    PLATFORM_RECORD(BacklogEntry, ScriptName, TargetIndex, IsChioce, Name, Content, VoiceKey)
};

struct Backlog {
    std::string ScriptName;
    int TargetIndex = -1;
    std::vector<std::shared_ptr<BacklogEntry>> HistoryList;
    PLATFORM_RECORD(Backlog, ScriptName, TargetIndex, HistoryList)
};

Backlog MakeBacklog()
{
    // About 40 characters of Chinese text per line, as the episodes have.
    const std::string line = "放学后的教室里只剩下我们两个人，窗外的夕阳把黑板染成了橙色，她轻声说：“明天见。”";
    Backlog backlog;
    backlog.ScriptName = "Episode1";
    backlog.TargetIndex = 1200;
    for (int i = 0; i < 500; ++i) {
        auto entry = std::make_shared<BacklogEntry>();
        entry->ScriptName = "Episode1";
        entry->TargetIndex = i * 3;
        // True for i = 0, 50, 100 and so on up to 450, so 10 of the 500 entries are choices. Those
        // leave Name and VoiceKey unset, which puts both filled and unset nullable strings into
        // the record.
        entry->IsChioce = i % 50 == 0;
        if (!entry->IsChioce) {
            entry->Name = "林晓";
            entry->VoiceKey = "Vadek";
        }
        if (entry->IsChioce)
            entry->Content = std::string(">").append(Platform::Utf16Substring(line, 0, 10));
        else
            entry->Content = line;
        backlog.HistoryList.push_back(std::move(entry));
    }
    return backlog;
}

void WriteBacklog(benchmark::State& state)
{
    const Backlog backlog = MakeBacklog();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Platform::ToJson(backlog);
        // The input never changes, so the size kept from the last pass can stand for the whole
        // run.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void ReadBacklog(benchmark::State& state)
{
    // Made once, ahead of the loop, so that writing is not counted here.
    const std::string text = Platform::ToJson(MakeBacklog());
    for (auto _ : state) {
        auto back = Platform::FromJson<Backlog>(text);
        benchmark::DoNotOptimize(back);
    }
}

void WriteAndReadBacklog(benchmark::State& state)
{
    const Backlog backlog = MakeBacklog();
    for (auto _ : state) {
        auto back = Platform::FromJson<Backlog>(Platform::ToJson(backlog));
        benchmark::DoNotOptimize(back);
    }
}

}  // namespace

BENCHMARK(WriteBacklog)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadBacklog)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteAndReadBacklog)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
