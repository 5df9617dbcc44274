// The stage as the first episode loads it at its heaviest: two scenes on two outputs, four
// backgrounds, three characters and a picture, built by the stage commands and played by the
// engine, then one frame after another measured.
//   StageFrame/Recording          the stage's CPU work of one frame (recording device)
//   StageFrame/Gl                 one frame on the software renderer at 1920 by 1080, nothing changing
//   StageFrame/GlCrossFade        the same during a background cross-fade
// GL runs also report the CPU time of a frame summed over all threads (AllThreadsCpuMs), which a
// loaded machine changes less than the wall time. Each run also reports the process's peak resident memory so far (PeakMiB; run one benchmark
// alone with --benchmark_filter for its own figure) and, for GL, the peak before the stage was
// built (WindowMiB: the window, the context and the driver). Backgrounds are 3840 by 2160
// pictures unless OSKELT_BENCH_BACKGROUND_WIDTH asks for another width (16:9).

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Managers/Static/ResourcesManager.h"
#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "game/VNCore/Command/BackGround/AddBackGround.h"
#include "game/VNCore/Command/BackGround/ModifyBackGround.h"
#include "game/VNCore/Command/Character/AddCharacter.h"
#include "game/VNCore/Command/Image/AddImage.h"
#include "game/VNCore/Command/Output/AddOutput.h"
#include "game/VNCore/Command/Scene/AddScene.h"
#include "game/VNCore/Command/Scene/SetDefaultScene.h"
#include "game/VNCore/Command/Scene/SetSceneOutput.h"
#include "game/VNCore/SceneSystem/StageServices.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"
#include "game/VNCore/VNCore.h"
#include "platform/App/MemoryPolicy.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Render/Png.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/TextureAssets.h"
#include "platform/Render/Texture2D.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RawImage.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/UISystem.h"
#include "tests/Support/HeadlessGl.h"

using namespace Oskelt;

namespace {

// The pictures of the set, written once as PNG files under a temporary asset root.
class BenchPictures {
public:
    BenchPictures() : m_Root(std::filesystem::temp_directory_path() / ("oskelt-stage-bench-" + std::to_string(BackgroundWidth())))
    {
        const int width = BackgroundWidth();
        for (const char* name : {"a", "b", "c", "d", "e"})
            Write("BackGround/" + std::string(name), width, width * 9 / 16, {180, 160, 120, 255});
        for (const char* pose : {"Corvel/普通", "Serrin/普通", "Orvanne/普通"})
            Write("Character/" + std::string(pose), 1200, 2400, {220, 200, 190, 255});
        Write("Image/photo", 1800, 2400, {240, 240, 230, 255});
        m_Store.emplace(std::vector<std::filesystem::path>{m_Root});
        Platform::TextureAssets::RegisterLoaders(*m_Store);
    }
    Platform::AssetStore& Store() { return *m_Store; }
    static int BackgroundWidth()
    {
        const char* wanted = std::getenv("OSKELT_BENCH_BACKGROUND_WIDTH");
        return wanted != nullptr ? std::max(16, std::atoi(wanted)) : 3840;
    }

private:
    void Write(const std::string& path, int width, int height, Platform::Color32 color)
    {
        const std::filesystem::path file = m_Root / (path + ".png");
        if (std::filesystem::exists(file))
            return;
        std::filesystem::create_directories(file.parent_path());
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const size_t x = (i / 4) % width;
            pixels[i] = static_cast<uint8_t>(color.R - (x * 40 / width)), pixels[i + 1] = color.G;
            pixels[i + 2] = color.B, pixels[i + 3] = color.A;
        }
        const auto png = Platform::Png::Encode(width, height, 4, pixels);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(png.data(), 1, png.size(), out);
        std::fclose(out);
    }

    std::filesystem::path m_Root;
    std::optional<Platform::AssetStore> m_Store;
};

template <class T>
std::shared_ptr<CommandBase> Make(const std::function<void(T&)>& set)
{
    auto command = std::make_shared<T>();
    set(*command);
    return command;
}

// Episode 1's heaviest set: "main" with three backgrounds, three figures and a picture, and the
// overlay scene "o" with its background, each scene on its own output.
CommandList HeaviestSet()
{
    CommandList list;
    for (const auto& [scene, output, sundrel] : {std::tuple{"main", "main", false}, std::tuple{"o", "o", true}}) {
        list.push_back(Make<SetDefaultScene>([scene](auto& c) { c.VNSceneKey = scene; }));
        list.push_back(Make<AddScene>([scene](auto& c) { c.VNSceneKey = scene, c.SceneName = "Standard"; }));
        list.push_back(Make<AddOutput>([=](auto& c) { c.OutputKey = output, c.IsSundrel = sundrel, c.Layer = sundrel; }));
        list.push_back(Make<SetSceneOutput>([=](auto& c) { c.VNSceneKey = scene, c.OutputKey = output; }));
    }
    list.push_back(Make<ModifyBackGround>([](auto& c) { c.VNSceneKey = "main", c.VNBackGroundKey = "bg", c.FilePath = "a", c.BlurSize = 0.5f; }));
    list.push_back(Make<AddBackGround>([](auto& c) { c.VNSceneKey = "main", c.VNBackGroundKey = "bg2", c.FilePath = "b", c.PosX = 30, c.ScaleX = c.ScaleY = 0.5f; }));
    list.push_back(Make<AddBackGround>([](auto& c) { c.VNSceneKey = "main", c.VNBackGroundKey = "bg3", c.FilePath = "c", c.PosX = -1, c.PosZ = 25; }));
    list.push_back(Make<ModifyBackGround>([](auto& c) { c.VNSceneKey = "o", c.VNBackGroundKey = "bg", c.FilePath = "d"; }));
    const char* ids[] = {"Corvel", "Serrin", "Orvanne"};
    for (int i = 0; i < 3; ++i)
        list.push_back(Make<AddCharacter>([&, i](auto& c) {
            c.VNSceneKey = "main", c.CharacterID = ids[i], c.VNCharacterKey = ids[i], c.Duration = 0;
            c.PosX = -2.5f + 2.5f * i, c.PosY = -8.4f, c.PosZ = -5, c.ScaleX = c.ScaleY = c.ScaleZ = 0.18f;
            c.Blur = i == 0 ? 0.5f : 0;
        }));
    list.push_back(Make<AddImage>([](auto& c) { c.VNSceneKey = "main", c.VNImageKey = "photo", c.FilePath = "photo", c.PosZ = -2, c.ScaleX = c.ScaleY = 0.2f; }));
    return list;
}

// The runtime, the engine with its stage, and the set on it.
struct StageRig {
    explicit StageRig(glm::ivec2 screen, CommandList extra = {}) : Pipeline(Runtime), Ui(Runtime)
    {
        StageServices::Register();
        ResourcesManager::UseAssetStore(&Pictures().Store());
        Engine = std::make_unique<VNCore>();
        Platform::GameObject* canvas = Platform::GameObject::CreateWith<Platform::RectTransform>("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        for (auto* parent : {&Engine->MainOutput, &Engine->SundrelOutput}) {
            Platform::GameObject* object = Platform::GameObject::CreateWith<Platform::RectTransform>("Outputs", &canvas->GetTransform());
            auto& rect = static_cast<Platform::RectTransform&>(object->GetTransform());
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetLocalScale(glm::vec3(static_cast<float>(screen.y) / 1350));
            Platform::GameObject::CreateWith<Platform::RectTransform>("Backdrop", &rect)->AddComponent<Platform::RawImage>();
            *parent = &rect;
        }
        Handler = Runtime.AddPhaseHandler(Platform::FramePhase::PerFrameEvent, [this] { Engine->OnUpdate(); });
        CommandList script = HeaviestSet();
        script.insert(script.end(), extra.begin(), extra.end());
        Engine->SetScript(std::make_shared<ScriptModel>("Bench", std::move(script)));
        for (int frame = 0; frame < 10; ++frame)
            Runtime.RunFrame(1.0 / 60);
    }
    ~StageRig()
    {
        Runtime.RemovePhaseHandler(Handler);
        Platform::Tweens::KillAll();
        Engine->Dispose();
        Engine.reset();
        ResourcesManager::Reset();
        ResourcesManager::UseAssetStore(nullptr);
    }
    static BenchPictures& Pictures()
    {
        static BenchPictures pictures;
        return pictures;
    }

    Platform::Runtime Runtime;
    Platform::RenderPipeline Pipeline;
    Platform::UISystem Ui;
    std::unique_ptr<VNCore> Engine;
    Platform::Runtime::PhaseHandlerId Handler = 0;
};

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// CPU time of the whole process (every thread: the software renderer draws on several) so far.
double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void ReadOnePixel()
{
    Platform::RenderTexture::SetActive(nullptr);
    Platform::Texture2D pixel(1, 1);
    pixel.ReadPixels({0, 0, 1, 1}, 0, 0);
}

void StageFrameRecording(benchmark::State& state)
{
    Platform::RecordingRenderDevice device({1920, 1080});
    device.SetKeepsPixels(false);
    Platform::IRenderDevice::SetCurrent(&device);
    {
        StageRig rig({1920, 1080});
        for (auto _ : state) {
            rig.Runtime.RunFrame(1.0 / 60);
            device.ClearCalls();
        }
        state.counters["PeakMiB"] = PeakMiB();
    }
    Platform::IRenderDevice::SetCurrent(nullptr);
}

void StageFrameGl(benchmark::State& state, bool crossFade)
{
    const TestSupport::HeadlessGl gl({1920, 1080}, "stage bench");
    ReadOnePixel();
    const double windowMiB = PeakMiB();
    {
        CommandList extra;
        if (crossFade)
            extra.push_back(Make<ModifyBackGround>([](auto& c) {
                c.VNSceneKey = "main", c.VNBackGroundKey = "bg", c.FilePath = "e", c.Duration = 10, c.IsAsync = true;
            }));
        StageRig rig({1920, 1080}, extra);
        const double cpuBefore = ProcessCpuMs();
        for (auto _ : state) {
            rig.Runtime.RunFrame(1.0 / 60);
            ReadOnePixel();
        }
        state.counters["AllThreadsCpuMs"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
        state.counters["PeakMiB"] = PeakMiB();
        state.counters["WindowMiB"] = windowMiB;
        state.counters["MainCameraDraws"] =
            StageServices::Scenes(*rig.Engine).GetScene("main").CurrentCamera->RenderCount();
    }
}

BENCHMARK(StageFrameRecording)->Name("StageFrame/Recording")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StageFrameGl, Still, false)->Name("StageFrame/Gl")->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(StageFrameGl, CrossFade, true)->Name("StageFrame/GlCrossFade")->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv)
{
    // As the game does, so that the peak counts what it would.
    Platform::MemoryPolicy::ReturnLargeBlocksToSystem();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
