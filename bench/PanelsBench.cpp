// The story panels in the gameplay scene on the recording render device:
//   BacklogOpen/500     opening the backlog over 500 entries never measured before (every text
//                       measured, the content sized, the visible rows drawn); the blurred capture
//                       at the end of the frame is not part of it. Budget: 10 ms of CPU.
//   BacklogScroll/500   one scroll step of the open backlog: heights summed, the rows in the
//                       window found and drawn. Budget: 0.5 ms.
//   ChatFollow/200      a chat of 200 messages: one message added and followed, with the frame
//                       that moves the view (the whole scene's frame included). Budget: 0.5 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/Managers/GameServices.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/UI/Scene/GameplayScene/History/HistoryPanelManager.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneChatController.h"
#include "game/UI/Scene/GameplayScene/Phone/PhoneManager.h"
#include "game/VNCore/VNCore.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UISystem.h"

namespace {

constexpr glm::ivec2 c_Screen{2400, 1350};
constexpr double c_Frame = 1.0 / 60;

class Scene {
public:
    Scene()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "oskelt-bench-XXXXXX").string();
        m_Root = mkdtemp(pattern.data());
        Oskelt::ResetGameServices(m_Root);
        Oskelt::CancelStack::Init();
        Platform::IRenderDevice::SetCurrent(&Device);
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
        const std::string script = "Oskelt.Gameplay.Command.Say:,,,Nerith,早上好。,,,,,\n";
        Oskelt::VNCoreServices::Defaults().GetScript = [script](const std::string& name) {
            return Oskelt::ScriptConverter::DeserializeScript(name, script);
        };
        Oskelt::GameplayManager::StartFromScript = Oskelt::ScriptConverter::DeserializeScript("Bench", script);
        Core.Scenes().RegisterScene(Oskelt::c_GameplaySceneName, Oskelt::BuildGameplayScene);
        Core.Scenes().LoadSceneNow(Oskelt::c_GameplaySceneName);
        Core.RunFrame(c_Frame);
    }
    ~Scene()
    {
        Core.Scenes().RegisterScene("Empty", [] {});
        Core.Scenes().LoadSceneNow("Empty");
        Platform::IRenderDevice::SetCurrent(nullptr);
        Oskelt::ResetGameServices();
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    void Run(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.1)
            Core.RunFrame(0.1);
    }

    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device{c_Screen};
    Platform::Input Keys{Core};
    Platform::UISystem Ui{Core};

private:
    std::filesystem::path m_Root;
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
        scene.Core.RunFrame(c_Frame);
    }
}
BENCHMARK(ChatFollow)->Name("ChatFollow/200")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
