#pragma once
// Sample frames of the gameplay scene: drawn by the GL device on an offscreen window over a
// classroom picture made in code (or one the test gives); each frame is written to build/tests/
// for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/UI/Scene/GameplayScene/GameplayTestSupport.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/Texture2D.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "tests/Support/HeadlessGl.h"

namespace GameplayTest {

class GameplaySampleFixture : public testing::Test {
protected:
    static constexpr glm::ivec2 c_Size{1200, 675};

    GameplaySampleFixture()
    {
        Platform::ShaderGlobals::Reset();
        Platform::RenderTexture::SetActive(nullptr);
        Gl.emplace(c_Size, "gameplay sample");
        Core.emplace();
        Keys.emplace(*Core);
        Ui.emplace(*Core);
        m_SavedServices = Oskelt::VNCoreServices::Defaults();
    }
    ~GameplaySampleFixture() override
    {
        Core->Scenes().RegisterScene("Empty", [] {});
        Core->Scenes().LoadSceneNow("Empty");
        Oskelt::VNCoreServices::Defaults() = m_SavedServices;
        Platform::Tweens::KillAll();
        Oskelt::ResourcesManager::Reset();
        Pipeline.reset();
        Ui.reset();
        Keys.reset();
        Core.reset();
        Gl.reset();
    }

    /// Draws the real stage as well: its render pipeline and the scene and output managers.
    void UseRealStage()
    {
        Pipeline.emplace(*Core);
        Oskelt::StageServices::Register();
    }
    /// Loads the scene with `commands` (on the real stage after UseRealStage) and runs nothing yet.
    Oskelt::GameplayManager* LoadCommands(Oskelt::CommandList commands)
    {
        Oskelt::GameplayManager::StartFromScript = std::make_shared<Oskelt::ScriptModel>("Sample", std::move(commands));
        Core->Scenes().RegisterScene(Oskelt::c_GameplaySceneName, Oskelt::BuildGameplayScene);
        Core->Scenes().LoadSceneNow(Oskelt::c_GameplaySceneName);
        return Oskelt::GameplayManager::Instance();
    }
    /// Loads the scene with `script` over `stagePicture` (the morning classroom when null); the
    /// story starts on the next frame.
    Oskelt::GameplayManager* Load(const std::string& script, std::shared_ptr<Platform::Texture2D> stagePicture = nullptr)
    {
        Oskelt::VNCoreServices::Defaults().GetScript = [script](const std::string& name) {
            return Oskelt::ScriptConverter::DeserializeScript(name, script);
        };
        Oskelt::GameplayManager::StartFromScript = Oskelt::ScriptConverter::DeserializeScript("Sample", script);
        Core->Scenes().RegisterScene(Oskelt::c_GameplaySceneName, Oskelt::BuildGameplayScene);
        Core->Scenes().LoadSceneNow(Oskelt::c_GameplaySceneName);
        // The picture stands in for the outputs the stage draws under MainOutput.
        Platform::GameObject* output = FindObject("GameplayCanvas/MainOutput");
        Platform::GameObject* stage = Platform::GameObject::CreateWith<Platform::RectTransform>("Stage", &output->GetTransform());
        static_cast<Platform::RectTransform*>(&stage->GetTransform())->SetSizeDelta({2400, 1350});
        stage->AddComponent<Platform::RawImage>()->SetTexture(stagePicture ? std::move(stagePicture) : Classroom());
        return Oskelt::GameplayManager::Instance();
    }
    /// Loads the scene with `script` over the classroom and runs its first frame.
    Oskelt::GameplayManager* Start(const std::string& script)
    {
        Oskelt::GameplayManager* host = Load(script);
        Core->RunFrame(1.0 / 30);
        return host;
    }
    /// Runs frames for `seconds`.
    void Run(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30)
            Core->RunFrame(1.0 / 30);
    }
    /// Draws one more frame and writes it to `name` in the working directory.
    std::shared_ptr<Platform::Texture2D> Shoot(const std::string& name)
    {
        Platform::RenderTexture::BindTarget(nullptr);
        Platform::IRenderDevice::Current().Clear({0, 0, 0, 1});
        Core->RunFrame(0.0001);
        auto shot = std::make_shared<Platform::Texture2D>(c_Size.x, c_Size.y);
        Platform::RenderTexture::SetActive(nullptr);
        shot->ReadPixels({0, 0, c_Size.x, c_Size.y}, 0, 0);
        const std::filesystem::path file = std::filesystem::current_path() / name;
        const std::vector<uint8_t> png = shot->EncodeToPNG();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        std::cout << "Sample written to " << file << "\n";
        return shot;
    }
    /// The colour at a layout point (2400 × 1350, from the centre) of `shot`.
    static Platform::Color32 At(const Platform::Texture2D& shot, glm::vec2 layout)
    {
        const glm::ivec2 p = glm::ivec2(glm::vec2(c_Size) * 0.5f + layout * 0.5f);
        return shot.GetPixel32(p.x, p.y);
    }

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    std::optional<TestSupport::HeadlessGl> Gl;
    std::optional<Platform::Runtime> Core;
    std::optional<Platform::Input> Keys;
    std::optional<Platform::UISystem> Ui;
    std::optional<Platform::RenderPipeline> Pipeline;

private:
    // A morning classroom in flat shapes: wall, windows with sky, blackboard, floor.
    static std::shared_ptr<Platform::Texture2D> Classroom()
    {
        const int w = 480, h = 270;
        auto picture = std::make_shared<Platform::Texture2D>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Platform::Color32 c{214, 200, 178, 255};
                if (y < 70)
                    c = {132, 100, 78, 255};
                if (x > 300 && x < 450 && y > 110 && y < 240)
                    c = (x % 50 < 3 || y == 175) ? Platform::Color32{236, 232, 226, 255}
                                                 : Platform::Color32{150, 200, 245, 255};
                if (x > 40 && x < 260 && y > 120 && y < 220)
                    c = {46, 84, 66, 255};
                picture->SetPixel32(x, y, c);
            }
        picture->Apply();
        return picture;
    }

    Oskelt::VNCoreServices m_SavedServices;
};

}  // namespace GameplayTest
