// Draws the shell's screens with the GL device on an offscreen window, with the pictures the art
// tool made: the splash, the title, the menu on the save/load page with saved slots, a settings
// page and the help page. Writes "<screen>-sample.png" in the test's working directory
// (build/tests/) for a person to look at; asserts only coarse facts.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "Support/LogCapture.h"
#include "game/Managers/ServicesTestSupport.h"
#include "game/Managers/Static/ArchiveManager.h"
#include "game/UI/Common/ArchivePage.h"
#include "game/UI/Common/GameplayLink.h"
#include "game/UI/Common/MenuManager.h"
#include "game/UI/Common/Settings/SettingsPage.h"
#include "game/UI/Scene/ShellScenes.h"
#include "game/UI/Scene/SplashScene/SplashManager.h"
#include "game/UI/Scene/TitleScene/TitleButton.h"
#include "game/UI/Scene/TitleScene/TitleManager.h"
#include "game/Utils/ButtonEx.h"
#include "platform/App/Application.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/SceneManager.h"
#include "platform/Input/Input.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/HeadlessGl.h"

using Platform::Color32;

namespace {

constexpr glm::ivec2 c_Size{1200, 675};

class ShellSampleTest : public testing::Test {
protected:
    ShellSampleTest()
    {
        Platform::ShaderGlobals::Reset();
        Platform::RenderTexture::SetActive(nullptr);
        Platform::TextureAssets::RegisterLoaders(Platform::AssetStore::Shared());
        Gl.emplace(c_Size, "shell sample");
        Core.emplace();
        Keys.emplace(*Core);
        Ui.emplace(*Core);
        Oskelt::RegisterShellScenes(Core->Scenes());
        Core->Scenes().RegisterScene("Empty", [] {});
    }
    ~ShellSampleTest() override
    {
        Core->Scenes().LoadSceneNow("Empty");
        Platform::Tweens::KillAll();
        Ui.reset();
        Keys.reset();
        Core.reset();
        Gl.reset();
    }

    void Frames(double seconds, double step = 0.1)
    {
        for (double t = 0; t < seconds - 1e-6; t += step)
            Core->RunFrame(step);
    }
    /// The picture the splash shows, or null while it is loading.
    std::shared_ptr<Platform::Texture> SplashPicture()
    {
        for (Platform::GameObject* root : Core->GetWorld().RootObjects(Core->GetWorld().ActiveSceneId()))
            if (auto* splash = root->GetComponent<Oskelt::SplashManager>())
                return splash->m_SplashRawImage->GetTexture();
        return nullptr;
    }
    /// Draws one more frame and writes it as `name`; returns the average brightness.
    double Shoot(const std::string& name)
    {
        Core->RunFrame(1.0 / 60);
        Platform::Texture2D shot(c_Size.x, c_Size.y);
        Platform::RenderTexture::SetActive(nullptr);
        shot.ReadPixels({0, 0, c_Size.x, c_Size.y}, 0, 0);
        const std::filesystem::path file = std::filesystem::current_path() / name;
        const std::vector<uint8_t> png = shot.EncodeToPNG();
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        std::cout << "Sample written to " << file << "\n";
        double sum = 0;
        for (const Color32& p : shot.GetPixels32())
            sum += p.R + p.G + p.B;
        return sum / (3.0 * c_Size.x * c_Size.y);
    }

    ServicesTest::TempDataFolder Folder;
    TestSupport::LogCapture Log;
    Platform::Application App;
    std::optional<TestSupport::HeadlessGl> Gl;
    std::optional<Platform::Runtime> Core;
    std::optional<Platform::Input> Keys;
    std::optional<Platform::UISystem> Ui;
};

// A thumbnail in flat shapes: a sky, a sun and a roof line.
std::unique_ptr<Platform::Texture2D> Thumbnail(Color32 sky)
{
    auto picture = std::make_unique<Platform::Texture2D>(160, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            Color32 c = sky;
            if ((x - 120) * (x - 120) + (y - 60) * (y - 60) < 100)
                c = {255, 226, 150, 255};
            if (y < 25 + (x % 40 < 20 ? x % 20 : 20 - x % 20))
                c = {60, 50, 80, 255};
            picture->SetPixel32(x, y, c);
        }
    return picture;
}

TEST_F(ShellSampleTest, SplashTitleMenuSettingsAndHelpDrawTheirContent)
{
    Core->Scenes().LoadSceneNow(Oskelt::c_SplashSceneName);
    // The first picture decodes in the background; its timeline starts once it is in.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!SplashPicture() && std::chrono::steady_clock::now() < deadline)
        Core->RunFrame(0.001);
    Frames(1.0);
    EXPECT_GT(Shoot("splash-sample.png"), 20);

    Core->Scenes().LoadScene(Oskelt::c_TitleSceneName);
    Frames(1.5);
    Oskelt::TitleManager& title = *Oskelt::TitleManager::Instance();
    title.Entries()[0]->OpenAction(0);  // the start entry as under the pointer
    Frames(0.2);
    EXPECT_GT(Shoot("title-sample.png"), 20);

    // Three saved slots, one with tags, the second selected.
    const Color32 skies[] = {{120, 170, 230, 255}, {240, 150, 110, 255}, {70, 60, 130, 255}};
    for (int i = 0; i < 3; ++i) {
        Oskelt::Archive archive;
        archive.ScriptName = "E01";
        Oskelt::ArchiveManager::SaveArchive(archive, Thumbnail(skies[i]).get(), i);
    }
    Oskelt::ArchiveManager::ArchiveInfos()[1]->Tags =
        std::vector<Platform::NullableString>{"第一话", "分歧前", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    Oskelt::MenuManager& menu = *Oskelt::MenuManager::Instance();
    menu.OpenMenu();
    menu.SwitchPage(Oskelt::MenuPageIndex::Archive, false);
    static_cast<Oskelt::ArchivePage*>(menu.m_PageArray[1].Get())->OnClick(1);
    Frames(1.0);
    EXPECT_GT(Shoot("menu-save-sample.png"), 20);

    menu.SwitchPage(Oskelt::MenuPageIndex::Settings, true);
    static_cast<Oskelt::SettingsPage*>(menu.m_PageArray[4].Get())->SwitchSubpage(3);
    Frames(0.6);
    EXPECT_GT(Shoot("settings-sample.png"), 20);

    menu.SwitchPage(Oskelt::MenuPageIndex::Help, true);
    Frames(0.6);
    EXPECT_GT(Shoot("help-sample.png"), 20);

    menu.SwitchPage(Oskelt::MenuPageIndex::Extra, true);
    Frames(0.6);
    EXPECT_GT(Shoot("gallery-sample.png"), 20);
}

}  // namespace
