#pragma once
// Fixtures of the stage tests: a runtime with the render pipeline and the UI, an engine with the
// real scene and output managers and recording fakes of the views, a canvas whose output parent
// makes a 2400 × 1350 output fill the screen, and pictures made in code under a temporary asset
// root that the sprite cache reads (so no test depends on generated art). Every frame runs the
// sprite cache's load queue, as the game's application-event bridge does.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"
#include "game/VNCore/VNCore.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/Png.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Render/Texture2D.h"
#include "platform/Render/TextureAssets.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/HeadlessGl.h"
#include "tests/game/Fakes/CallLog.h"
#include "tests/platform/Render/RenderTestSupport.h"
#include "tests/game/Fakes/RecordingViews.h"

namespace StageTest {

/// Pictures written as PNG files under a fresh temporary folder, read through their own store.
class PictureRoot {
public:
    PictureRoot()
        : Root(std::filesystem::temp_directory_path() /
               ("oskelt-stage-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()))),
          Store(MakeRoots(Root))
    {
        Platform::TextureAssets::RegisterLoaders(Store);
    }
    ~PictureRoot()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }

    /// Writes the picture `path` (a resource path, no extension) of `width` × `height`, each pixel
    /// from `color(x, y)` (straight alpha, y from the bottom).
    void Add(const std::string& path, int width, int height,
             const std::function<Platform::Color32(int x, int y)>& color)
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Platform::Color32 c = color(x, y);
                uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = c.R, p[1] = c.G, p[2] = c.B, p[3] = c.A;
            }
        const std::filesystem::path file = Root / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        const std::vector<uint8_t> png = Platform::Png::Encode(width, height, 4, pixels);
        {
            std::lock_guard lock(m_DecodeMutex);
            m_PathsByFile[std::string(png.begin(), png.end())] = path;
        }
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(png.data(), 1, png.size(), out);
        std::fclose(out);
    }
    /// A picture of one colour.
    void Add(const std::string& path, int width, int height, Platform::Color32 color)
    {
        Add(path, width, height, [color](int, int) { return color; });
    }

    /// One picture decoded from this root: its resource path and whether the main thread did it.
    struct Decode {
        std::string Path;
        bool OnMainThread = false;
    };
    /// From now on every picture decoded from this root is recorded. The store's picture loaders
    /// (whole and reduced) are replaced, so call it after the sprite cache has given the store its own.
    void RecordDecodes()
    {
        const std::thread::id mainThread = std::this_thread::get_id();
        const auto decode = [this, mainThread](std::span<const uint8_t> bytes, float scale) {
            {
                std::lock_guard lock(m_DecodeMutex);
                const auto found = m_PathsByFile.find(std::string(bytes.begin(), bytes.end()));
                m_Decodes.push_back({found != m_PathsByFile.end() ? found->second : "?",
                                     std::this_thread::get_id() == mainThread});
            }
            return std::make_shared<Platform::DecodedPicture>(Platform::DecodePackagePicture(bytes, scale));
        };
        const auto upload = [](const Platform::DecodedPicture& picture) {
            return Platform::Texture2D::FromPremultiplied(picture.Size.x, picture.Size.y, picture.Pixels);
        };
        Store.RegisterLoader<Platform::Texture2D, Platform::DecodedPicture>(
            Platform::AssetKind::Picture, [decode](std::span<const uint8_t> bytes) { return decode(bytes, 1.0f); },
            upload);
        Store.RegisterLoader<Platform::ReducedPicture, Platform::DecodedPicture>(
            Platform::AssetKind::Picture,
            [decode](std::span<const uint8_t> bytes) { return decode(bytes, Oskelt::ResourcesManager::c_BackGroundScale); },
            [upload](Platform::DecodedPicture& picture) {
                auto reduced = std::make_shared<Platform::ReducedPicture>();
                reduced->Texture = upload(picture);
                reduced->SourceSize = picture.SourceSize;
                return reduced;
            });
    }
    /// The decodes recorded so far, in order.
    std::vector<Decode> Decodes() const
    {
        std::lock_guard lock(m_DecodeMutex);
        return m_Decodes;
    }
    /// The paths the main thread decoded, in order.
    std::vector<std::string> MainThreadDecodes() const
    {
        std::vector<std::string> paths;
        for (const Decode& decode : Decodes())
            if (decode.OnMainThread)
                paths.push_back(decode.Path);
        return paths;
    }
    /// Forgets the decodes recorded so far.
    void ClearDecodes()
    {
        std::lock_guard lock(m_DecodeMutex);
        m_Decodes.clear();
    }

    std::filesystem::path Root;
    Platform::AssetStore Store;

private:
    static std::vector<std::filesystem::path> MakeRoots(const std::filesystem::path& root)
    {
        std::filesystem::create_directories(root);
        return {root};
    }

    mutable std::mutex m_DecodeMutex;
    std::map<std::string, std::string> m_PathsByFile;
    std::vector<Decode> m_Decodes;
};

/// The engine and the stage around it. `TDevice` is the render device the fixture makes.
class StageWorld {
public:
    explicit StageWorld(Platform::Runtime& runtime, glm::ivec2 screen)
        : m_Runtime(runtime), Pipeline(runtime), Ui(runtime), DialogBox(Log), ChoiceUI(Log), Phone(Log), Sundrel(Log),
          Host(Log), Cover(Log), Exercise(Log)
    {
        Oskelt::StageServices::Register();
        Oskelt::ResourcesManager::UseAssetStore(&Pictures.Store);
        Oskelt::VNCoreServices services;
        services.GetScript = [this](const std::string& name) -> std::shared_ptr<Oskelt::ScriptModel> {
            if (name != "StageTest" || !m_MakeScript)
                throw std::runtime_error("Script not found: " + name);
            return std::make_shared<Oskelt::ScriptModel>("StageTest", m_MakeScript());
        };
        services.ClearSpriteCache = [] { Oskelt::ResourcesManager::ClearCache(); };
        Engine = std::make_unique<Oskelt::VNCore>(services);
        Engine->Register<Oskelt::IDialogBoxController>(&DialogBox);
        Engine->Register<Oskelt::IEpisodeCoverManager>(&Cover);
        Engine->Register<Oskelt::IChoiceUIManager>(&ChoiceUI);
        Engine->Register<Oskelt::IPhoneManager>(&Phone);
        Engine->Register<Oskelt::ISundrelManager>(&Sundrel);
        Engine->Register<Oskelt::IGameplayManager>(&Host);
        Engine->Register<Oskelt::IExerciseManager>(&Exercise);

        Platform::GameObject* canvas = Platform::GameObject::CreateWith<Platform::RectTransform>("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        MainOutput = MakeOutputParent("MainOutput", canvas, screen, true);
        SundrelOutput = MakeOutputParent("SundrelOutput", canvas, screen, false);
        Engine->MainOutput = MainOutput;
        Engine->SundrelOutput = SundrelOutput;
        m_Handler = runtime.AddPhaseHandler(Platform::FramePhase::PerFrameEvent, [this] {
            Oskelt::AppEventFunctionCallback::UpdateEvent.Raise();
            Engine->OnUpdate();
            Engine->Get<Oskelt::StateModel>().IsClick = false;
        });
    }
    ~StageWorld()
    {
        m_Runtime.RemovePhaseHandler(m_Handler);
        Platform::Tweens::KillAll();
        if (Engine->TryGet<Oskelt::ScriptModel>() != nullptr)
            Engine->Dispose();
        Engine.reset();
        m_Runtime.GetWorld().ProcessDestroys();
        Oskelt::ResourcesManager::Reset();
        Oskelt::ResourcesManager::UseAssetStore(nullptr);
    }

    /// Sets a script of `commands` (numbered, preloaded) as a new game would.
    void Play(Oskelt::CommandList commands)
    {
        Engine->SetScript(std::make_shared<Oskelt::ScriptModel>("StageTest", std::move(commands)));
    }
    /// Plays the script `make` builds, as Play does; a load of "StageTest" builds it anew.
    void PlayScript(std::function<Oskelt::CommandList()> make)
    {
        m_MakeScript = std::move(make);
        Play(m_MakeScript());
    }
    /// Runs whole frames covering `seconds`, `step` each.
    void Frames(double seconds, double step = 1.0 / 60)
    {
        for (double t = 0; t < seconds - 1e-9; t += step)
            m_Runtime.RunFrame(step);
    }
    /// Records every picture decoded from now on (Pictures.Decodes()).
    void RecordDecodes()
    {
        Oskelt::ResourcesManager::ClearCache();  // the cache gives the store its loader first
        Pictures.RecordDecodes();
    }
    /// One frame with a click.
    void ClickFrame(double step = 1.0 / 60)
    {
        Engine->Get<Oskelt::StateModel>().IsClick = true;
        m_Runtime.RunFrame(step);
    }

    Oskelt::VNSceneManager& Scenes() { return Oskelt::StageServices::Scenes(*Engine); }
    Oskelt::OutputManager& Outputs() { return Oskelt::StageServices::Outputs(*Engine); }
    Oskelt::StateModel& State() { return Engine->Get<Oskelt::StateModel>(); }

private:
    static Platform::Transform* MakeOutputParent(const char* name, Platform::GameObject* canvas, glm::ivec2 screen,
                                                 bool blackBackdrop)
    {
        Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>(name, &canvas->GetTransform());
        auto& rect = static_cast<Platform::RectTransform&>(object->GetTransform());
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({2400, 1350});
        // An output of 2400 × 1350 units fills the screen.
        rect.SetLocalScale(glm::vec3(static_cast<float>(screen.y) / 1350.0f));
        // Sibling 0 belongs to the parent's own first child, as the host lays it out: behind the
        // story's outputs an opaque black backdrop, so the screen the split screen uncovers is black.
        Platform::GameObject* backdrop = Platform::GameObject::CreateWith<Platform::RectTransform>("Backdrop", &rect);
        if (blackBackdrop) {
            auto& backdropRect = static_cast<Platform::RectTransform&>(backdrop->GetTransform());
            backdropRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            backdropRect.SetSizeDelta({2400, 1350});
            auto* image = backdrop->AddComponent<Platform::RawImage>();
            image->SetColor({0, 0, 0, 1});
            image->SetRaycastTarget(false);
        }
        return &rect;
    }

    Platform::Runtime& m_Runtime;
    Platform::Runtime::PhaseHandlerId m_Handler;
    std::function<Oskelt::CommandList()> m_MakeScript;

public:
    PictureRoot Pictures;
    Platform::RenderPipeline Pipeline;
    Platform::UISystem Ui;
    TestSupport::CallLog Log;
    TestSupport::FakeDialogBox DialogBox;
    TestSupport::FakeChoiceUI ChoiceUI;
    TestSupport::FakePhone Phone;
    TestSupport::FakeSundrel Sundrel;
    TestSupport::FakeGameplayHost Host;
    TestSupport::FakeEpisodeCover Cover;
    TestSupport::FakeExercise Exercise;
    std::unique_ptr<Oskelt::VNCore> Engine;
    Platform::Transform* MainOutput = nullptr;
    Platform::Transform* SundrelOutput = nullptr;
};

inline void ResetRenderState()
{
    Platform::ShaderGlobals::Reset();
    Platform::RenderTexture::SetActive(nullptr);
    Platform::RenderTexturePool::Shared().Trim();
}

/// The recording device (no GPU) with a 2400 × 1350 screen.
class RecordingStageTest : public testing::Test {
protected:
    RecordingStageTest() : Device({2400, 1350})
    {
        // Logic tests: the fake need not simulate 2400 × 1350 pixels.
        Device.SetKeepsPixels(false);
        ResetRenderState();
        Platform::IRenderDevice::SetCurrent(&Device);
        Stage.emplace(Core, glm::ivec2(2400, 1350));
    }
    ~RecordingStageTest() override
    {
        Stage.reset();
        Platform::RenderTexturePool::Shared().Trim();
        Platform::IRenderDevice::SetCurrent(nullptr);
    }

    Platform::Runtime Core;
    Platform::RecordingRenderDevice Device;
    std::optional<StageWorld> Stage;
};

/// The software renderer with an offscreen window of `Screen`.
class GlStageTest : public testing::Test {
protected:
    static constexpr glm::ivec2 Screen{640, 360};

    GlStageTest()
    {
        ResetRenderState();
        Gl.emplace(Screen, "stage test");
        Stage.emplace(Core, Screen);
    }
    ~GlStageTest() override
    {
        Stage.reset();
        Gl.reset();
    }

    /// Every pixel of the screen (straight alpha, bottom row first).
    std::vector<Platform::Color32> ReadScreen()
    {
        Platform::RenderTexture::SetActive(nullptr);
        Platform::Texture2D copy(Screen.x, Screen.y);
        copy.ReadPixels({0, 0, Screen.x, Screen.y}, 0, 0);
        return copy.GetPixels32();
    }
    /// Writes the screen as an opaque PNG file.
    void WriteScreen(const std::filesystem::path& file)
    {
        std::vector<uint8_t> rgba;
        for (const Platform::Color32& p : ReadScreen())
            rgba.insert(rgba.end(), {p.R, p.G, p.B, 255});
        const auto png = Platform::Png::Encode(Screen.x, Screen.y, 4, rgba);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(png.data(), 1, png.size(), out);
        std::fclose(out);
    }
    /// The screen pixel at (x, y) from the bottom left.
    static Platform::Color32 At(const std::vector<Platform::Color32>& pixels, int x, int y)
    {
        return pixels[static_cast<size_t>(y) * Screen.x + x];
    }

    Platform::Runtime Core;
    std::optional<TestSupport::HeadlessGl> Gl;
    std::optional<StageWorld> Stage;
};

}  // namespace StageTest
