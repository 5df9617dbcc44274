#pragma once
// Fixture of the shell tests: the UI fixture's runtime, input and recording device, a fresh data
// folder, the shared services built and kept as the splash keeps them, the shell's scenes and a
// stand-in "GameplayScene" registered, a recording gameplay host to install, and helpers to click
// controls and find the open message boxes.

#include <string>
#include <vector>

#include "Support/LogCapture.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/CancelStack.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/LoadAnimationManager.h"
#include "game/UI/Common/PopupWindow.h"
#include "game/UI/Common/PopupWindowManager.h"
#include "game/UI/Common/SharedServices.h"
#include "game/UI/Scene/ShellScenes.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/World.h"
#include "platform/UI/Image.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UiTestSupport.h"

namespace ShellTest {

/// A gameplay host that records what the menu asks of it.
class RecordingHost : public Oskelt::IGameplayHost {
public:
    void PauseGame() override { Calls.push_back("pause"); }
    void ResumeGame() override { Calls.push_back("resume"); }
    Oskelt::Archive GetArchive() override
    {
        Calls.push_back("archive");
        return Current;
    }
    void LoadFromArchive(const Oskelt::Archive& archive) override
    {
        Calls.push_back("load " + archive.ScriptName.ValueOrEmpty() + " " + std::to_string(archive.TargetIndex));
    }

    Oskelt::Archive Current;
    std::vector<std::string> Calls;
};

class ShellFixture : public UiTest::UiFixture {
protected:
    ShellFixture()
    {
        Oskelt::CancelStack::Init();
        Oskelt::RegisterShellScenes(Core.Scenes());
        Core.Scenes().RegisterScene(Oskelt::c_GameplaySceneName, [this] { ++GameplayLoads; });
        Core.Scenes().RegisterScene("Empty", [] {});
    }
    ~ShellFixture() override
    {
        Oskelt::GameplayLink::SetHost(nullptr);
        Oskelt::GameplayLink::PendingScript().reset();
        Oskelt::GameplayLink::PendingArchive().reset();
    }

    /// Builds the shared services and keeps them, as the splash does.
    void BuildShared()
    {
        Platform::GameObject* shared = Oskelt::BuildSharedServices();
        Core.GetWorld().KeepAcrossLoads(*shared);
    }
    /// Runs `count` frames of `seconds` each.
    void Frames(int count, double seconds = 1.0 / 60)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    /// Runs frames until `seconds` have passed.
    void Wait(double seconds, double step = 0.05)
    {
        for (double t = 0; t < seconds - 1e-6; t += step)
            Frame(step);
    }
    /// The centre of a UI object in screen pixels (the canvases are at scale 1 on this screen).
    static glm::vec2 CentreOf(const Platform::Component& component)
    {
        glm::vec3 corners[4];
        static_cast<const Platform::RectTransform&>(component.GetTransform()).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    /// Clicks the centre of a UI object with real pointer frames.
    void ClickOn(const Platform::Component& component) { ClickAt(CentreOf(component)); }
    /// Presses and releases Escape in one frame.
    void PressEscape()
    {
        Keys.QueueKey(Platform::KeyCode::Escape, true);
        Keys.QueueKey(Platform::KeyCode::Escape, false);
        Frame();
    }
    /// The message boxes alive now, oldest first.
    std::vector<Oskelt::PopupWindow*> Boxes() const
    {
        std::vector<Oskelt::PopupWindow*> boxes;
        Oskelt::PopupWindowManager* manager = Oskelt::PopupWindowManager::Instance();
        if (manager == nullptr || !manager->PopupWindowParent)
            return boxes;
        for (Oskelt::PopupWindow* box : manager->PopupWindowParent->GetGameObject().GetComponentsInChildren<Oskelt::PopupWindow>())
            if (!box->GetGameObject().IsDestroyRequested())
                boxes.push_back(box);
        return boxes;
    }
    /// The newest open box that is not closing, or null.
    Oskelt::PopupWindow* OpenBox() const
    {
        std::vector<Oskelt::PopupWindow*> boxes = Boxes();
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (!(*it)->IsClosing())
                return *it;
        return nullptr;
    }
    /// The curtain's alpha.
    static float CurtainAlpha();

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    RecordingHost Host;
    int GameplayLoads = 0;
};

inline float ShellFixture::CurtainAlpha()
{
    Oskelt::LoadAnimationManager* curtain = Oskelt::LoadAnimationManager::Instance();
    return curtain && curtain->ColorImage ? curtain->ColorImage->Alpha() : -1;
}

}  // namespace ShellTest
