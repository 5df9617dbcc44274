// One stage-like frame: a scene's multiply pass and its blur, two backgrounds re-making their
// reduced, blurred copies, two characters cross-fading their pose, padding and blurring it, and a
// camera drawing two backgrounds, two characters and a picture into the output texture.
//   StageFrame/Recording       the CPU cost of the rendering layer alone (recording device)
//   StageFrame/Gl/10           GL on the software renderer at a tenth of the game's sizes
//   StageFrame/Gl/1            GL at the game's sizes (2400 by 1350 output)
//   QuadFrame/Recording        the budgeted frame: 40 sorted quads, 6 blits and one command
//                              list, recorded and submitted on the recording device
//   Blur/Gl, CrossFade/Gl      one 2400 by 1350 blur (4 medium iterations) and one cross-fade
//                              of that size on the software renderer
//   Picture/Decode/60, /100    one generated 3840 by 2160 background decoded at 0.6 (as
//                              backgrounds are kept) and at full size, on one thread
//   Picture/Reduce             only the reducer's part of the first: its rows, decoded and
//                              premultiplied beforehand, reduced to 2304 by 1296
// GL frames end with a one-pixel read-back, so the time includes the work of the frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

#include "game/Plugins/Kalm/KalmCore.h"
#include "game/VNCore/Render/CrossFadeCore.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/Render/SortingLayerID.h"
#include "game/VNCore/Render/StageMaterials.h"
#include "game/VNCore/Utils/TextureRenderer.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"
#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/GlRenderDevice.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/MeshFilter.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/PictureDecoding.h"
#include "platform/Render/PictureReducer.h"
#include "platform/Render/PngRowReader.h"
#include "platform/Render/PremultipliedAlpha.h"
#include "platform/Render/RecordingRenderDevice.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/SortingLayer.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Render/Texture2D.h"
#include "tests/Support/HeadlessGl.h"

using namespace Platform;
using namespace Oskelt;

namespace {

// Times the rendering code in three ways: whole frames on a small stage, single full-size GL
// effects, and decoding a PNG on the CPU. The frame benchmarks set up a Runtime and a render
// device before they build a stage, since its textures and scene objects need both. Each pass of
// their loops then calls RunFrame, which draws the multiply texture, refreshes the quads'
// textures, renders the cameras and closes the texture pool's frame. Stages live in an inner scope
// so that they are gone before the device and the Runtime.
std::shared_ptr<Texture2D> Picture(int width, int height, Color32 color)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(std::vector<Color32>(static_cast<size_t>(width) * height, color));
    texture->Apply(false, true);
    return texture;
}

// Builds a scene object that shows a texture on a quad. The mesh filter and mesh renderer are
// added before InitializeComponents runs on the TextureRenderer. The stages keep the returned
// pointer raw and never delete it.
TextureRenderer* Quad(const char* name, const std::shared_ptr<Material>& material, int sortingLayer, int layer)
{
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->AddComponent<MeshFilter>();
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetSortingLayerID(sortingLayer);
    auto* quad = object->AddComponent<TextureRenderer>();
    quad->InitializeComponents();
    return quad;
}

// The stage of one scene, with pictures at 1 / `divisor` of the game's sizes.
class Stage {
public:
    // The divisor shrinks the pictures, the poses and the output, but not the multiply texture,
    // which stays 320 by 180. With 10, the output is 240 by 135 and a pose is 100 by 200; with 1,
    // they are 2400 by 1350 and 1000 by 2000.
    explicit Stage(int divisor)
    {
        constexpr int layer = 10;
        const int d = divisor;
        Output = std::make_shared<RenderTexture>(2400 / d, 1350 / d);
        Multiply = std::make_shared<RenderTexture>(320, 180);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetLayer(layer);
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        StageCamera = cameraObject->AddComponent<Camera>();
        StageCamera->SetTargetTexture(Output);
        // Only bit 10 is set, so an object must be on layer 10 for this camera to draw it. Quad
        // and the sprite object below are given the same layer.
        StageCamera->SetCullingMask(1u << layer);
        // The angle whose half spans 6.75 units at a distance of 10, the camera's distance from
        // the plane z = 0. That is 2 * atan(0.675), about 68 degrees, and shows 13.5 units there
        // from edge to edge.
        StageCamera->SetFieldOfView(glm::degrees(2.0f * std::atan(6.75f / 10.0f)));
        for (int i = 0; i < 2; ++i) {
            BackGround bg;
            bg.Picture = Picture(1920 / d, 1080 / d, {uint8_t(100 + 50 * i), 120, 140, 255});
            bg.Blend = Picture(1920 / d, 1080 / d, {200, 180, uint8_t(160 + 40 * i), 255});
            bg.Quad = Quad("BackGround", StageMaterials::BackGround(), SortingLayerID::BackGround, layer);
            // Bound once, because the blend picture stays the same for the life of the stage. The
            // characters' binding is set in RunFrame instead.
            bg.Quad->PropertyBlock->SetTexture(ShaderKeywords::ScreenProjTextureShaderID, bg.Blend);
            // The blur shrinks with the pictures, so it covers the same share of them at any
            // divisor: 2 at full size, 0.2 at a tenth.
            bg.Blur = 2.0f / d;
            BackGrounds.push_back(std::move(bg));
        }
        for (int i = 0; i < 2; ++i) {
            Character ch;
            ch.Now = Picture(1000 / d, 2000 / d, {230, 200, 190, 255});
            ch.Next = Picture(1000 / d, 2000 / d, {210, 190, 230, 255});
            ch.Pose = std::make_shared<RenderTexture>(1000 / d, 2000 / d);
            ch.Quad = Quad("Character", StageMaterials::Character(), SortingLayerID::Default, layer);
            ch.Quad->GetTransform().SetLocalPosition({-4.0f + 8.0f * i, 0, 0});
            ch.Blur = 1.0f / d;
            Characters.push_back(std::move(ch));
        }
        GameObject* pictureObject = GameObject::Create("Image");
        pictureObject->SetLayer(layer);
        auto* picture = pictureObject->AddComponent<SpriteRenderer>();
        picture->SetSharedMaterial(StageMaterials::Picture());
        picture->SetSprite(Sprite::Create(Picture(400 / d, 300 / d, {255, 255, 255, 200})));
    }

    // The steps depend on each other. The multiply pass comes first: it draws the background quads
    // as the previous frame left them, so it has to run before their old copies are released, and
    // the characters sample its result. The cameras render only after each quad has its new
    // texture, size and material properties.
    void RunFrame(float progress)
    {
        // The scene's multiply pass.
        CommandBuffer& commands = MultiplyCommands;
        // The same command buffer serves each frame, so without this the commands of earlier
        // frames would pile up and be replayed.
        commands.Clear();
        commands.SetRenderTarget(Multiply);
        // White is the neutral factor of a multiplication, which makes it the right start for a
        // texture used that way. The target must already be set, as the clear applies to it.
        commands.ClearRenderTarget(true, true, {1, 1, 1, 1});
        commands.SetViewProjectionMatrices(StageCamera->WorldToCameraMatrix(), StageCamera->ProjectionMatrix());
        for (const BackGround& bg : BackGrounds)
            commands.DrawRenderer(*bg.Quad, StageMaterials::BackGround(), 0, 1);
        // Runs the recorded commands now, because the blur on the next line works on the pixels
        // they draw.
        Graphics::ExecuteCommandBuffer(commands);
        KalmCore::Blur(Multiply);

        for (BackGround& bg : BackGrounds) {
            // Copy is still null on the first frame. Later it gives back last frame's texture
            // before asking for the next one, so the pool can hand out the same texture again, as
            // the size does not change.
            RenderTexture::ReleaseTemporary(bg.Copy);
            // At full size 1920 by 1080 becomes 1152 by 648. At a tenth, 192 by 108 gives 115.2 by
            // 64.8, rounded to 115 by 65.
            const int w = static_cast<int>(std::lround(bg.Picture->Width() * 0.6));
            const int h = static_cast<int>(std::lround(bg.Picture->Height() * 0.6));
            bg.Copy = RenderTexture::GetTemporary(w, h);
            Graphics::Blit(bg.Picture.get(), bg.Copy.get());
            // The copy has 0.6 of the picture's resolution, so the blur is scaled by the same
            // factor to look equally wide: 2 becomes 1.2.
            KalmCore::Blur(bg.Copy, bg.Copy, bg.Blur * 0.6f, 4, KalmCore::BlurKernelSize::Medium);
            bg.Quad->Texture = bg.Copy;
            // The size is that of the picture, not of the smaller copy, so the quad keeps its
            // extent on the stage while its texture has fewer pixels.
            bg.Quad->Size = {bg.Picture->Width(), bg.Picture->Height()};
            bg.Quad->UpdateMesh();
            bg.Quad->UpdateMaterialProperties();
        }
        for (Character& ch : Characters) {
            // Writes the mix of both pictures into Pose, which the padding step below reads, so
            // this has to come first.
            CrossFadeCore::CrossFade(ch.Pose, ch.Now, ch.Next, progress);
            const float b = ch.Blur;
            // Room for the blur to spread past the edges of the pose. It grows with b and is
            // doubled to cover both sides. For b = 1 the product is about 17.7, rounded up to 18,
            // so the margin is 36 and a pose of 1000 by 2000 is padded to 1036 by 2036. For b =
            // 0.1 it is 4.
            const int margin = 2 * static_cast<int>(std::ceil(3.2307692 * std::sqrt(30.0 * b * b)));
            const int w = ch.Pose->Width(), h = ch.Pose->Height();
            const int W = w + margin, H = h + margin;
            RenderTexture::ReleaseTemporary(ch.Copy);
            // The padded size is reduced, not the bare pose: 1036 by 2036 becomes 622 by 1222.
            ch.Copy = RenderTexture::GetTemporary(static_cast<int>(std::lround(W * 0.6)),
                                                  static_cast<int>(std::lround(H * 0.6)));
            // A scale above 1 makes the blit cover more than the pose, and the offset splits the
            // excess evenly so that the pose stays centred. For a width of 1036 over 1000 the
            // scale is 1.036 and the offset -0.018, so the horizontal coordinates run from -0.018
            // to 1.018.
            const glm::vec2 scale(float(W) / w, float(H) / h);
            Graphics::Blit(ch.Pose.get(), ch.Copy.get(), scale, (glm::vec2(1) - scale) / 2.0f);
            // Both registered divisors give a blur well above this limit, 1 and 0.1, so the blur
            // is part of each measured frame.
            if (b > 0.001f)
                KalmCore::Blur(ch.Copy, ch.Copy, b * 0.6f, 4, KalmCore::BlurKernelSize::Medium);
            ch.Quad->Texture = ch.Copy;
            // Here the size includes the margin. With the bare pose's size the padded texture
            // would be squeezed and the character would look smaller.
            ch.Quad->Size = {W, H};
            ch.Quad->PropertyBlock->SetTexture(ShaderKeywords::ScreenProjTextureShaderID, Multiply);
            ch.Quad->UpdateMesh();
            ch.Quad->UpdateMaterialProperties();
        }
        Camera::RenderAll();
        // Closes the pool's frame only once the cameras have drawn, since the quads show pooled
        // textures until then.
        RenderTexturePool::Shared().EndFrame();
    }

    // Public so that the GL benchmark can bind it for its read-back.
    std::shared_ptr<RenderTexture> Output;

private:
    // Picture and Blend are made once; Copy is taken from the pool again in each frame. Blur is
    // measured against the full picture and is reduced together with the copy.
    struct BackGround {
        std::shared_ptr<Texture2D> Picture, Blend;
        std::shared_ptr<RenderTexture> Copy;
        TextureRenderer* Quad = nullptr;
        float Blur = 0;
    };
    // Pose belongs to the stage and is overwritten by each cross-fade, while Copy is a pooled
    // texture, padded and reduced from it.
    struct Character {
        std::shared_ptr<Texture2D> Now, Next;
        std::shared_ptr<RenderTexture> Pose, Copy;
        TextureRenderer* Quad = nullptr;
        float Blur = 0;
    };
    std::shared_ptr<RenderTexture> Multiply;
    CommandBuffer MultiplyCommands{"CharacterMultiplyTexture"};
    Camera* StageCamera = nullptr;
    std::vector<BackGround> BackGrounds;
    std::vector<Character> Characters;
};

// A small headless GL context; none, with the benchmark skipped for the reason, when none can be made.
std::optional<TestSupport::HeadlessGl> HeadlessGlOrSkip(benchmark::State& state)
{
    // A failure to create the context becomes a skipped benchmark instead of ending the program.
    // The caller must return on an empty result, before it builds anything that needs a device.
    try {
        return std::optional<TestSupport::HeadlessGl>(std::in_place, glm::ivec2{64, 36}, "RenderBench");
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return std::nullopt;
    }
}

void StageFrameRecording(benchmark::State& state)
{
    Runtime core;
    RecordingRenderDevice device;
    device.SetKeepsPixels(false);
    IRenderDevice::SetCurrent(&device);
    {
        Stage stage(1);
        float progress = 0;
        for (auto _ : state) {
            stage.RunFrame(progress);
            // Moves the cross-fade on by a hundredth per frame and wraps after about 100 frames,
            // so progress stays at or above 0 and below 1.
            progress = std::fmod(progress + 0.01f, 1.0f);
            device.ClearCalls();  // a game frame keeps no recording
        }
        // One more frame outside the timing. The loop cleared the calls after its last pass, so
        // the device now holds the draws of exactly this frame for the counter.
        stage.RunFrame(0.5f);
        state.counters["draws/frame"] = static_cast<double>(device.Draws().size());
    }
    // The stage has been destroyed by now and its references to pooled textures are gone. The pool
    // is trimmed while the device is still current, and only then is the device, a local of this
    // function, unset.
    RenderTexturePool::Shared().Trim();
    IRenderDevice::SetCurrent(nullptr);
}

void StageFrameGl(benchmark::State& state)
{
    Runtime core;
    std::optional<TestSupport::HeadlessGl> gl = HeadlessGlOrSkip(state);
    if (!gl)
        return;
    GlRenderDevice& device = gl->Device();
    {
        Stage stage(static_cast<int>(state.range(0)));
        float progress = 0;
        uint8_t pixel[4];
        for (auto _ : state) {
            stage.RunFrame(progress);
            progress = std::fmod(progress + 0.01f, 1.0f);
            // Selects the output as the texture to read from. The read cannot return its pixel
            // until the drawing that produces it is done.
            RenderTexture::BindTarget(stage.Output.get());
            device.ReadPixels({0, 0, 1, 1}, pixel);
        }
    }
}

// 40 quads over the three sorting layers at mixed distances and orders, 6 blits (two
// cross-fades, two reduced copies, two padded copies) and the multiply command list.
class QuadStage {
public:
    QuadStage()
    {
        constexpr int layer = 10;
        Output = std::make_shared<RenderTexture>(2400, 1350);
        Multiply = std::make_shared<RenderTexture>(320, 180);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        StageCamera = cameraObject->AddComponent<Camera>();
        StageCamera->SetTargetTexture(Output);
        StageCamera->SetCullingMask(1u << layer);
        Pictures = {Picture(192, 108, {100, 120, 140, 255}), Picture(192, 108, {200, 180, 160, 255})};
        for (int i = 0; i < 40; ++i) {
            // Quads 0 to 3 are backgrounds, 4 to 33 characters and 34 to 39 the top layer: 4 + 30
            // + 6 = 40. RunFrame relies on these positions when it picks quads by index.
            const bool back = i < 4, top = i >= 34;
            const auto& material = back ? StageMaterials::BackGround() : StageMaterials::Character();
            TextureRenderer* quad = Quad(back ? "BackGround" : top ? "Top" : "Character", material,
                                         back  ? SortingLayerID::BackGround
                                         : top ? SortingLayer::NameToID("Top")
                                               : SortingLayerID::Default,
                                         layer);
            // Spreads the quads from x = -6 to 5.7 and scrambles their depth: i = 0, 1, 2, 3 gives
            // z = 0, 7, 3, 10. With the sorting orders 0, 2, 1 repeating below, the creation order
            // is not the drawing order, so the renderer has real sorting to do.
            quad->GetTransform().SetLocalPosition({-6.0f + 0.3f * i, 0, static_cast<float>((i * 7) % 11)});
            static_cast<Renderer*>(*quad)->SetSortingOrder((i * 5) % 3);
            quad->Texture = Pictures[i % 2];
            quad->Size = {192, 108};
            quad->PropertyBlock->SetTexture(ShaderKeywords::ScreenProjTextureShaderID, Multiply);
            quad->UpdateMesh();
            quad->UpdateMaterialProperties();
            Quads.push_back(quad);
        }
        for (int i = 0; i < 2; ++i) {
            Poses.push_back(std::make_shared<RenderTexture>(100, 200));
            Reduced.push_back(std::make_shared<RenderTexture>(115, 65));
            // 1.2 times the width and 1.1 times the height of a pose. The blit in RunFrame repeats
            // these ratios as its scale, with offsets (1 - 1.2) / 2 = -0.1 and (1 - 1.1) / 2 =
            // -0.05 to centre the pose. Change them together.
            Padded.push_back(std::make_shared<RenderTexture>(120, 220));
        }
    }

    void RunFrame(float progress)
    {
        for (int i = 0; i < 2; ++i) {
            // The two poses fade in opposite directions, one from the first picture to the second
            // and the other back.
            CrossFadeCore::CrossFade(Poses[i], Pictures[i], Pictures[1 - i], progress);
            Graphics::Blit(Pictures[i].get(), Reduced[i].get());
            Graphics::Blit(Poses[i].get(), Padded[i].get(), {1.2f, 1.1f}, {-0.1f, -0.05f});
            // Quads 4 and 5 are the first two characters. Their size stays as the constructor set
            // it, so the material properties need an update but the mesh does not.
            Quads[4 + i]->Texture = Padded[i];
            Quads[4 + i]->UpdateMaterialProperties();
        }
        MultiplyCommands.Clear();
        MultiplyCommands.SetRenderTarget(Multiply);
        MultiplyCommands.ClearRenderTarget(true, true, {1, 1, 1, 1});
        MultiplyCommands.SetViewProjectionMatrices(StageCamera->WorldToCameraMatrix(), StageCamera->ProjectionMatrix());
        // Covers just the four background quads, so this bound has to match the split in the
        // constructor.
        for (int i = 0; i < 4; ++i)
            MultiplyCommands.DrawRenderer(*Quads[i], StageMaterials::BackGround(), 0, 1);
        Graphics::ExecuteCommandBuffer(MultiplyCommands);
        Camera::RenderAll();
        RenderTexturePool::Shared().EndFrame();
    }

private:
    std::shared_ptr<RenderTexture> Output, Multiply;
    Camera* StageCamera = nullptr;
    std::vector<std::shared_ptr<Texture2D>> Pictures;
    std::vector<TextureRenderer*> Quads;
    std::vector<std::shared_ptr<RenderTexture>> Poses, Reduced, Padded;
    CommandBuffer MultiplyCommands{"CharacterMultiplyTexture"};
};

void QuadFrameRecording(benchmark::State& state)
{
    Runtime core;
    RecordingRenderDevice device;
    device.SetKeepsPixels(false);
    IRenderDevice::SetCurrent(&device);
    {
        QuadStage stage;
        float progress = 0;
        for (auto _ : state) {
            stage.RunFrame(progress);
            progress = std::fmod(progress + 0.01f, 1.0f);
            device.ClearCalls();
        }
        // As in the stage benchmark, an untimed frame on a cleared device gives the draw count of
        // a single frame.
        stage.RunFrame(0.5f);
        state.counters["draws/frame"] = static_cast<double>(device.Draws().size());
    }
    RenderTexturePool::Shared().Trim();
    IRenderDevice::SetCurrent(nullptr);
}

// One full-size effect on the GL device, ended by a one-pixel read-back.
template <class Effect>
void FullSizeGl(benchmark::State& state, Effect effect)
{
    Runtime core;
    std::optional<TestSupport::HeadlessGl> gl = HeadlessGlOrSkip(state);
    if (!gl)
        return;
    GlRenderDevice& device = gl->Device();
    {
        auto target = std::make_shared<RenderTexture>(2400, 1350);
        auto now = Picture(2400, 1350, {230, 200, 190, 255});
        auto next = Picture(2400, 1350, {40, 90, 200, 255});
        // Gives the target defined contents, because the blur reads the same texture that it
        // writes.
        Graphics::Blit(now.get(), target.get());
        uint8_t pixel[4];
        float progress = 0;
        effect(target, now, next, progress);  // compiles the shader variant outside the timing
        RenderTexture::BindTarget(target.get());
        // Waits for the warm-up's work to finish, so that the first timed pass does not pay for
        // it.
        device.ReadPixels({0, 0, 1, 1}, pixel);
        for (auto _ : state) {
            effect(target, now, next, progress);
            progress = std::fmod(progress + 0.1f, 1.0f);
            RenderTexture::BindTarget(target.get());
            device.ReadPixels({0, 0, 1, 1}, pixel);
        }
    }
}

void BlurGl(benchmark::State& state)
{
    // Blurs the target in place, so each pass starts from the previous result. The pictures and
    // the progress are not needed.
    FullSizeGl(state, [](const std::shared_ptr<RenderTexture>& target, auto&, auto&, float) {
        KalmCore::Blur(target, target, 1, 4, KalmCore::BlurKernelSize::Medium);
    });
}

void CrossFadeGl(benchmark::State& state)
{
    FullSizeGl(state, [](const std::shared_ptr<RenderTexture>& target, const std::shared_ptr<Texture2D>& now,
                         const std::shared_ptr<Texture2D>& next,
                         float progress) { CrossFadeCore::CrossFade(target, now, next, progress); });
}

// The file of a generated background, empty (and the benchmark skipped) before a build made it.
std::vector<uint8_t> BackgroundFile(benchmark::State& state)
{
    // The directory is a macro set by the build. A file that cannot be opened yields no bytes,
    // which leads to the same skip as an empty one.
    std::ifstream file(std::string(OSKELT_GENERATED_ASSET_DIR) + "/BackGround/客厅/L3-夜晚开灯.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        state.SkipWithError("no generated background: build the assets first");
    return bytes;
}

void PictureDecode(benchmark::State& state)
{
    const std::vector<uint8_t> file = BackgroundFile(state);
    if (file.empty())
        return;
    // The argument is a percentage: 60 gives 0.6 and 100 gives 1.
    const float scale = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) {
        DecodedPicture picture = DecodePackagePicture(file, scale);
        benchmark::DoNotOptimize(picture.Pixels.data());
    }
}

void PictureReduce(benchmark::State& state)
{
    const std::vector<uint8_t> file = BackgroundFile(state);
    if (file.empty())
        return;
    PngRowReader reader(file, true);
    const glm::ivec2 from{reader.Width(), reader.Height()};
    // Four bytes per pixel, so a row 3840 pixels wide takes 15360 bytes. The rows lie one after
    // another without gaps.
    const size_t stride = static_cast<size_t>(from.x) * 4;
    std::vector<uint8_t> rows(stride * static_cast<size_t>(from.y));
    for (int y = 0; y < from.y; ++y) {
        std::span<uint8_t> row(rows.data() + stride * static_cast<size_t>(y), stride);
        reader.NextRow(row);
        // Premultiplying changes nothing where alpha is full, so opaque rows skip it.
        if (!IsOpaque(row))
            PremultiplyAlpha(row);
    }
    const glm::ivec2 to = ReducedSize(from, 0.6f);
    std::vector<uint8_t> out(static_cast<size_t>(to.x) * to.y * 4);
    for (auto _ : state) {
        // A new reducer for each pass, fed all source rows from first to last. Its construction is
        // therefore timed too, while the output buffer is reused.
        PictureReducer reducer(from, to, out);
        for (int y = 0; y < from.y; ++y)
            reducer.AddRow(std::span<const uint8_t>(rows.data() + stride * static_cast<size_t>(y), stride));
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

BENCHMARK(PictureDecode)->Name("Picture/Decode")->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(PictureReduce)->Name("Picture/Reduce")->Unit(benchmark::kMillisecond);
BENCHMARK(QuadFrameRecording)->Name("QuadFrame/Recording")->Unit(benchmark::kMicrosecond);
// Uses wall-clock time, as the CPU time of the calling thread would miss work that the software
// renderer does on other threads.
BENCHMARK(BlurGl)->Name("Blur/Gl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CrossFadeGl)->Name("CrossFade/Gl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StageFrameRecording)->Name("StageFrame/Recording")->Unit(benchmark::kMicrosecond);
BENCHMARK(StageFrameGl)->Name("StageFrame/Gl")->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Has to come before the run, as it reads the benchmark flags, such as the filter, from the
    // command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
