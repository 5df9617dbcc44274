#pragma once
// The gameplay scene headless: a fresh data folder, a platform core with the recording render
// device, real input and UI, the scene built by its own builder and loaded the normal way, the
// engine fetching scripts from the test, and the screens around the host recorded. Time and
// input are driven frame by frame.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Managers/Static/CancelStack.h"
#include "game/UI/Scene/GameplayScene/DialogBoxController.h"
#include "game/UI/Scene/GameplayScene/GameplayManager.h"
#include "game/UI/Scene/GameplayScene/GameplaySceneBuilder.h"
#include "game/UI/Scene/GameplayScene/IGameplayScreens.h"
#include "game/VNCore/Architecture/Model/HistoryModel.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/VNCore.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"
#include "platform/Core/World.h"
#include "platform/Input/Input.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/RectTransformUtility.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/LogCapture.h"
#include "tests/game/Managers/ServicesTestSupport.h"

namespace GameplayTest {

/// The screens around the host, recording what it asks of them.
class RecordingScreens : public Oskelt::IGameplayScreens {
public:
    void ShowHistoryPanel(const std::vector<std::shared_ptr<Oskelt::History>>& historyList) override
    {
        Calls.push_back("ShowHistoryPanel " + std::to_string(historyList.size()));
    }
    void OpenMenu(Oskelt::GameplayMenuPage page) override { Calls.push_back("OpenMenu " + std::to_string(static_cast<int>(page))); }
    void ShowPopupWindow(Oskelt::PopupWindowData data) override
    {
        Calls.push_back("ShowPopupWindow " + data.Content.ValueOrEmpty());
        Popups.push_back(std::move(data));
    }

    std::vector<std::string> Calls;
    std::vector<Oskelt::PopupWindowData> Popups;
};

class GameplayFixture : public testing::Test {
protected:
    static constexpr glm::ivec2 c_Screen{2400, 1350};

    GameplayFixture()
    {
        Platform::ShaderGlobals::Reset();
        Platform::RenderTexture::SetActive(nullptr);
        Platform::IRenderDevice::SetCurrent(&Device);
        Oskelt::CancelStack::Init();
        m_SavedServices = Oskelt::VNCoreServices::Defaults();
        Oskelt::VNCoreServices::Defaults().GetScript = [this](const std::string& name) { return MakeScript(name); };
        Oskelt::GameplayManager::Screens = Screens;
        Oskelt::GameplayManager::DesktopFolder = Folder.Root / "Desktop";
        Core.Scenes().RegisterScene(Oskelt::c_GameplaySceneName, Oskelt::BuildGameplayScene);
    }
    ~GameplayFixture() override
    {
        Core.Scenes().RegisterScene("Empty", [] {});
        Core.Scenes().LoadSceneNow("Empty");
        Oskelt::GameplayManager::StartFromScript.reset();
        Oskelt::GameplayManager::StartFromArchive.reset();
        Oskelt::GameplayManager::Screens.reset();
        Oskelt::GameplayManager::DesktopFolder.clear();
        Oskelt::VNCoreServices::Defaults() = m_SavedServices;
        Platform::Tweens::KillAll();
        Platform::RenderTexturePool::Shared().Trim();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    /// Makes `name` a script the engine can fetch, read from script text afresh on every fetch.
    void AddScript(const std::string& name, std::string text) { m_Scripts[name] = std::move(text); }
    std::shared_ptr<Oskelt::ScriptModel> MakeScript(const std::string& name)
    {
        const auto found = m_Scripts.find(name);
        if (found == m_Scripts.end())
            throw std::runtime_error("Script not found: " + name);
        return Oskelt::ScriptConverter::DeserializeScript(name, found->second);
    }

    /// Loads the gameplay scene with `script` as the start request and runs its first frame.
    void StartWith(const std::string& script)
    {
        Oskelt::GameplayManager::StartFromScript = MakeScript(script);
        Load();
        Frame();
    }
    /// Loads the gameplay scene (the host wakes; the story starts on the next frame).
    void Load()
    {
        Core.Scenes().LoadSceneNow(Oskelt::c_GameplaySceneName);
        Host = Oskelt::GameplayManager::Instance();
        ASSERT_NE(Host, nullptr);
    }

    /// Runs one frame of `seconds` (unscaled).
    void Frame(double seconds = 1.0 / 60) { Core.RunFrame(seconds); }
    /// Runs frames until `seconds` (unscaled) have passed.
    void Run(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30)
            Frame(1.0 / 30);
    }
    /// Presses and releases key `code`, a frame each.
    void Tap(Platform::KeyCode code)
    {
        Keys.QueueKey(code, true);
        Frame();
        Keys.QueueKey(code, false);
        Frame();
    }
    /// A left click at `position` (layout units from the screen centre), a frame per step.
    void ClickAt(glm::vec2 position = {0, 200}, int button = 0)
    {
        Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f + position);
        Frame();
        Keys.QueueMouseButton(button, true);
        Frame();
        Keys.QueueMouseButton(button, false);
        Frame();
    }
    /// A left click at the centre of `rect` as it stands on screen.
    void ClickOn(const Platform::RectTransform& rect)
    {
        const glm::vec4 centre = Platform::RectTransformUtility::LocalToScreen(rect) * glm::vec4(rect.Rect().Center(), 0, 1);
        ClickAt(glm::vec2(centre) - glm::vec2(c_Screen) * 0.5f);
    }
    /// A wheel turn over the stage (y above 0: up).
    void WheelAt(float y, glm::vec2 position = {0, 200})
    {
        Keys.QueuePointer(glm::vec2(c_Screen) * 0.5f + position);
        Frame();
        Keys.QueueWheel({0, y});
        Frame();
    }

    Oskelt::VNCore& Engine() { return Host->Core(); }
    Oskelt::StateModel& State() { return Engine().Get<Oskelt::StateModel>(); }
    std::vector<std::shared_ptr<Oskelt::History>>& Backlog() { return Engine().Get<Oskelt::HistoryModel>().HistoryList; }
    float TimeScale() { return Core.Clock().TimeScale(); }

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device{c_Screen};
    Platform::Input Keys{Core};
    Platform::UISystem Ui{Core};
    std::shared_ptr<RecordingScreens> Screens = std::make_shared<RecordingScreens>();
    Oskelt::GameplayManager* Host = nullptr;

private:
    std::map<std::string, std::string> m_Scripts;
    Oskelt::VNCoreServices m_SavedServices;
};

/// The object at `path` ("Root/Child/Grandchild") of the active scene, or null.
inline Platform::GameObject* FindObject(const std::string& path)
{
    Platform::World& world = Platform::World::Current();
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = path.find('/', start);
        names.push_back(path.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    Platform::GameObject* found = nullptr;
    for (Platform::GameObject* root : world.RootObjects(world.ActiveSceneId()))
        if (root->Name() == names[0])
            found = root;
    for (std::size_t i = 1; found != nullptr && i < names.size(); ++i) {
        Platform::GameObject* next = nullptr;
        for (Platform::Transform* child : found->GetTransform().Children())
            if (child->GetGameObject().Name() == names[i])
                next = &child->GetGameObject();
        found = next;
    }
    return found;
}

/// A script text line of a dialogue line: name, content, and the defaults for the rest.
inline std::string SayLine(const std::string& name, const std::string& content)
{
    return "Oskelt.Gameplay.Command.Say:,,," + name + "," + content + ",,,,,\n";
}

}  // namespace GameplayTest
