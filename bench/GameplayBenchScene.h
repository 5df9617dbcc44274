#pragma once
// The gameplay scene for benchmarks: a fresh data folder, the recording render device, real input
// and UI, the log silenced, and the scene built by its own builder over a script given as text;
// its first frame has run.

#include <string>

#include "game/Managers/GameServices.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/VNCore/VNCore.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Core/Log.h"
#include "platform/Core/Runtime.h"
#include "platform/Input/Input.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/TempFolder.h"

namespace Bench {

class GameplayBenchScene {
public:
    static constexpr glm::ivec2 c_Screen{2400, 1350};
    static constexpr double c_Frame = 1.0 / 60;

    explicit GameplayBenchScene(const std::string& script)
    {
        Oskelt::ResetGameServices(m_Folder.Path);
        Oskelt::CancelStack::Init();
        Platform::IRenderDevice::SetCurrent(&Device);
        Platform::Log::SetSink([](Platform::LogLevel, std::string_view) {});
        Oskelt::VNCoreServices::Defaults().GetScript = [script](const std::string& name) {
            return Oskelt::ScriptConverter::DeserializeScript(name, script);
        };
        Oskelt::GameplayManager::StartFromScript = Oskelt::ScriptConverter::DeserializeScript("Bench", script);
        Core.Scenes().RegisterScene(Oskelt::c_GameplaySceneName, Oskelt::BuildGameplayScene);
        Core.Scenes().LoadSceneNow(Oskelt::c_GameplaySceneName);
        Host = Oskelt::GameplayManager::Instance();
        Core.RunFrame(c_Frame);
    }
    ~GameplayBenchScene()
    {
        Core.Scenes().RegisterScene("Empty", [] {});
        Core.Scenes().LoadSceneNow("Empty");
        Platform::IRenderDevice::SetCurrent(nullptr);
        Oskelt::ResetGameServices();
    }
    GameplayBenchScene(const GameplayBenchScene&) = delete;
    GameplayBenchScene& operator=(const GameplayBenchScene&) = delete;

    /// Runs frames of 0.1 s covering `seconds`.
    void Run(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.1)
            Core.RunFrame(0.1);
    }

    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device{c_Screen};
    Platform::Input Keys{Core};
    Platform::UISystem Ui{Core};
    Oskelt::GameplayManager* Host = nullptr;

private:
    TestSupport::TempFolder m_Folder;
};

}  // namespace Bench
