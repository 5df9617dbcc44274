// The story panels in the gameplay scene on the recording render device:
//   BacklogOpen/500     opening the backlog over 500 entries never measured before (every text
//                       measured, the content sized, the visible rows drawn); the blurred capture
//                       at the end of the frame is not part of it. Budget: 10 ms of CPU.
//   BacklogScroll/500   one scroll step of the open backlog: heights summed, the rows in the
//                       window found and drawn. Budget: 0.5 ms.
//   ChatFollow/200      a chat of 200 messages: one message added and followed, with the frame
//                       that moves the view (the whole scene's frame included). Budget: 0.5 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/GameplayBenchScene.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "platform/UI/RectTransform.h"

namespace {

// One line for the story to rest on while the panels are measured.
class Scene : public Bench::GameplayBenchScene {
public:
    Scene() : GameplayBenchScene("Oskelt.Gameplay.Command.Say:,,,Nerith,早上好。,,,,,\n") {}
};

std::vector<std::shared_ptr<Oskelt::History>> Backlog(int count)
{
    std::vector<std::shared_ptr<Oskelt::History>> list;
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<Oskelt::History>();
        entry->ScriptName = "E01";
        entry->TargetIndex = i;
        entry->Name = i % 2 ? "Corvel" : "Nerith";
        entry->Content = "第" + std::to_string(i) + "句：傍晚的风吹过操场，落叶在脚边打着旋儿，远处传来放学的铃声。";
        list.push_back(entry);
    }
    return list;
}

void BacklogOpen(benchmark::State& state)
{
    Scene scene;
    Oskelt::HistoryPanelManager* panel = Oskelt::HistoryPanelManager::Instance();
    auto list = Backlog(500);
    for (auto _ : state) {
        panel->ShowPanel(list);
        state.PauseTiming();
        panel->HidePanel();
        scene.Run(0.6);
        for (const auto& entry : list) {
            entry->HasGeneratedSize = false;
            entry->IsRenderSize = false;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BacklogOpen)->Name("BacklogOpen/500")->Unit(benchmark::kMillisecond)->Iterations(20);

void BacklogScroll(benchmark::State& state)
{
    Scene scene;
    Oskelt::HistoryPanelManager* panel = Oskelt::HistoryPanelManager::Instance();
    auto list = Backlog(500);
    panel->ShowPanel(list);
    scene.Run(0.6);
    Platform::RectTransform* content = panel->Parts().ContentRectTransform.Get();
    const float range = content->SizeDelta().y - 1068;
    float position = 0;
    for (auto _ : state) {
        position = position + 37 > range ? 0 : position + 37;
        content->SetAnchoredPosition({0, position});
        panel->UpdateItemHeights();
        panel->DisplayVisibleItems();
    }
}
BENCHMARK(BacklogScroll)->Name("BacklogScroll/500")->Unit(benchmark::kMicrosecond);

void ChatFollow(benchmark::State& state)
{
    Scene scene;
    Oskelt::PhoneManager::Instance()->OpenPanel();
    auto chat = std::make_shared<Oskelt::ChatData>();
    for (int i = 0; i < 200; ++i) {
        auto message = std::make_shared<Oskelt::MessageData>();
        message->IsSendMyself = i % 3 == 0;
        message->Name = "Corvel";
        message->Content = "第" + std::to_string(i) + "条：明天早读前交作业，别忘了带练习册。";
        chat->Messages.push_back(message);
    }
    Oskelt::PhoneChatController* view = Oskelt::PhoneChatController::Instance();
    view->Init(chat);
    scene.Run(0.6);
    int i = 0;
    for (auto _ : state) {
        auto message = std::make_shared<Oskelt::MessageData>();
        message->Name = "Serrin";
        message->Content = "新消息 " + std::to_string(i++);
        view->AddMessage(message);
        scene.Core.RunFrame(Scene::c_Frame);
    }
}
BENCHMARK(ChatFollow)->Name("ChatFollow/200")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
