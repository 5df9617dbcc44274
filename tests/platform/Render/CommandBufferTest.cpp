// Command lists, blits and the temporary render-texture pool, on the recording device.

#include "platform/Render/RenderTestSupport.h"

#include "Support/LogCapture.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/Material.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/MeshFilter.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/RenderPipeline.h"
#include "platform/Render/Shader.h"

using namespace Platform;

namespace {

using CommandBufferTest = RenderTest::RecordingTest;

// The device records each call with the group it was made in, so the list's work can be picked out
// by the list's name. The same list is then run a second time to see what it does once its
// renderer is gone.
TEST_F(CommandBufferTest, RunsItsCommandsInOrderWithItsTargetAndMatrices)
{
    GameObject* object = GameObject::Create("quad");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 2, 1});
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    renderer->SetSharedMaterial(material);
    auto target = std::make_shared<RenderTexture>(32, 16);
    // Two different multiples of the identity, so the recorded matrices cannot be confused:
    // _MatrixV has 2 on its diagonal and _MatrixVP has 3 * 2 = 6. The products are exact in
    // floats, which lets the checks below use plain equality.
    const glm::mat4 view = glm::mat4(2.0f);
    const glm::mat4 projection = glm::mat4(3.0f);

    CommandBuffer commands("CharacterMultiplyTexture");
    commands.SetRenderTarget(target);
    commands.ClearRenderTarget(true, true, {1, 1, 1, 1});
    commands.SetViewProjectionMatrices(view, projection);
    commands.DrawRenderer(renderer, nullptr, 0, 0);
    Graphics::ExecuteCommandBuffer(commands);

    std::vector<RecordedCallKind> frame;
    // Calls of other kinds may lie between these two, so they are filtered out and only the order
    // of clear and draw is compared.
    for (const auto& call : Device.Calls)
        if (call.Group == "CharacterMultiplyTexture" &&
            (call.Kind == RecordedCallKind::Clear || call.Kind == RecordedCallKind::Draw))
            frame.push_back(call.Kind);
    EXPECT_EQ(frame, (std::vector<RecordedCallKind>{RecordedCallKind::Clear, RecordedCallKind::Draw}));
    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->Target, target->NativeHandle());
    EXPECT_EQ(draws[0]->Matrices.at("_MatrixV"), view);
    EXPECT_EQ(draws[0]->Matrices.at("_MatrixVP"), projection * view);
    // The label comes from the game object's name, while the group comes from the list's name.
    EXPECT_EQ(draws[0]->Label, "quad");
    // The white is the clear colour. The triangle's x, y and w are all scaled by 6, so on the
    // target its corners stay between the middle and the right edge, and column 5 of 32 lies left
    // of it.
    EXPECT_EQ(RenderTest::RawPixel(Device, *target, 5, 5), (Color32{255, 255, 255, 255}));

    // A destroyed renderer is skipped when the list runs again.
    Object::Destroy(object);
    // Carries out the pending destruction now, so that the second run meets a renderer that no
    // longer exists while the list still refers to it.
    Core.GetWorld().ProcessDestroys();
    // Without this the draw of the first run would still be recorded and the emptiness check would
    // fail.
    Device.ClearCalls();
    Graphics::ExecuteCommandBuffer(commands);
    EXPECT_TRUE(Device.Draws().empty());
}

TEST_F(CommandBufferTest, BlitsMapTextureCoordinatesByScaleAndOffset)
{
    auto source = RenderTest::SolidTexture(4, 4, {10, 20, 30, 255});
    auto destination = std::make_shared<RenderTexture>(8, 8);

    // A coordinate becomes uv * scale + offset. For v that is 0 * -1 + 1 = 1 at the bottom and 1 *
    // -1 + 1 = 0 at the top, while u stays as it is.
    Graphics::Blit(source.get(), destination.get(), {1, -1}, {0, 1});

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->Shader, "Hidden/Blit");
    EXPECT_EQ(draws[0]->Textures.at("_MainTex"), source->NativeHandle());
    EXPECT_EQ(draws[0]->Target, destination->NativeHandle());
    // The flip is looked for in the quad's own vertices, because scale and offset are worked into
    // their texture coordinates.
    const auto& vertices = Device.MeshVertices(draws[0]->Mesh);
    ASSERT_EQ(vertices.size(), 4u);
    // Corners (-1,-1), (1,-1), (-1,1), (1,1) read the source upside down.
    EXPECT_EQ(vertices[0].TexCoord, glm::vec2(0, 1));
    EXPECT_EQ(vertices[1].TexCoord, glm::vec2(1, 1));
    EXPECT_EQ(vertices[2].TexCoord, glm::vec2(0, 0));
    EXPECT_EQ(vertices[3].TexCoord, glm::vec2(1, 0));
}

TEST_F(CommandBufferTest, BlittingATextureOntoItselfGoesThroughACopy)
{
    auto texture = std::make_shared<RenderTexture>(8, 8);
    auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));

    // Sampling a texture while drawing into it is undefined in GL, so this call has to become two
    // draws: texture to copy, then copy to texture.
    Graphics::Blit(texture.get(), texture.get(), *material, 0);

    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_NE(draws[0]->Target, texture->NativeHandle());
    EXPECT_EQ(draws[1]->Textures.at("_MainTex"), draws[0]->Target);
    EXPECT_EQ(draws[1]->Target, texture->NativeHandle());
    // The intermediate copy must be handed back before Blit returns, or the count would stay at 1.
    EXPECT_EQ(RenderTexturePool::Shared().InUseCount(), 0);
}

TEST_F(CommandBufferTest, ListTemporariesAreReleasedWhenTheListEnds)
{
    const int temporary = PropertyToID("_Temporary");
    auto source = RenderTest::SolidTexture(4, 4, {0, 0, 0, 255});
    auto target = std::make_shared<RenderTexture>(4, 4);
    CommandBuffer commands("temporaries");
    // The list has no command that gives this texture back, so releasing it is left to the end of
    // the execution.
    commands.GetTemporaryRT(temporary, 4, 4, FilterMode::Point);
    commands.Blit(source, temporary);
    commands.Blit(temporary, target);
    commands.SetGlobalFloat(PropertyToID("_Strength"), 0.25f);
    commands.EnableShaderKeyword("TEST_KEYWORD");

    Graphics::ExecuteCommandBuffer(commands);

    EXPECT_EQ(RenderTexturePool::Shared().InUseCount(), 0);
    // Released means kept for reuse, not destroyed. The exact count relies on a pool that is empty
    // when the test starts.
    EXPECT_EQ(RenderTexturePool::Shared().FreeCount(), 1);
    const auto draws = Device.Draws();
    ASSERT_EQ(draws.size(), 2u);
    // Both blits name the texture by the same id, which must lead to one and the same texture
    // throughout the list.
    EXPECT_EQ(draws[1]->Textures.at("_MainTex"), draws[0]->Target);
    EXPECT_EQ(Device.Sampler(draws[0]->Target).Filter, FilterMode::Point);
    // Global changes outlive the list.
    EXPECT_EQ(Shader::GetGlobalFloat(PropertyToID("_Strength")), 0.25f);
    EXPECT_TRUE(Shader::IsKeywordEnabled("TEST_KEYWORD"));

    CommandBuffer unknown("unknown");
    // Recording an id that no GetTemporaryRT has introduced is accepted; the error comes only when
    // the list is executed.
    unknown.Blit(PropertyToID("_NeverTaken"), target);
    EXPECT_THROW(Graphics::ExecuteCommandBuffer(unknown), std::logic_error);
}

TEST_F(CommandBufferTest, TemporaryPoolReusesBySizeAndFormatAndFreesWhatAFrameLeftUnused)
{
    RenderTexturePool& pool = RenderTexturePool::Shared();
    RenderPipeline pipeline(Core);
    auto first = RenderTexture::GetTemporary(64, 36);
    // Set to something other than the default, so that the reset on reuse can be seen below.
    first->SetFilterMode(FilterMode::Point);
    // Gives this one texture its storage. The others are never created or drawn to, which is why
    // one creation and one destruction are counted.
    first->Create();
    RenderTexture::ReleaseTemporary(first);

    auto again = RenderTexture::GetTemporary(64, 36);
    // Width and height are swapped, so the pixel count is equal and only a comparison of both
    // sides tells the two apart.
    auto otherSize = RenderTexture::GetTemporary(36, 64);
    auto otherFormat = RenderTexture::GetTemporary(64, 36, TextureFormat::RGB24);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetFilterMode(), FilterMode::Bilinear);  // reused textures start as new ones
    EXPECT_NE(otherSize, first);
    EXPECT_NE(otherFormat, first);
    EXPECT_TRUE(again->IsTemporary());
    EXPECT_EQ(Device.Count(RecordedCallKind::CreateTexture), 1);

    // Released and taken again every frame: the same texture survives the frame ends.
    for (int frame = 0; frame < 3; ++frame) {
        RenderTexture::ReleaseTemporary(again);
        again = RenderTexture::GetTemporary(64, 36);
        EXPECT_EQ(again, first);
        Core.RunFrame(1.0 / 60);
    }
    // Trimmed by size and format, only the free textures of that size and format go.
    RenderTexture::ReleaseTemporary(otherSize);
    RenderTexture::ReleaseTemporary(otherFormat);
    // Removes only the 36 by 64 texture; the RGB24 one remains, and the next request for its size
    // and format gets it back.
    pool.Trim(36, 64);
    EXPECT_EQ(pool.FreeCount(), 1);
    EXPECT_EQ(RenderTexture::GetTemporary(64, 36, TextureFormat::RGB24), otherFormat);
    otherSize = RenderTexture::GetTemporary(36, 64);
    // Released and left alone: gone after the next whole frame.
    RenderTexture::ReleaseTemporary(again);
    RenderTexture::ReleaseTemporary(otherSize);
    RenderTexture::ReleaseTemporary(otherFormat);
    // The test's own references have to go first, otherwise the texture would outlive its removal
    // from the pool and no destruction would be recorded.
    first.reset();
    again.reset();
    otherSize.reset();
    otherFormat.reset();
    // The textures were still in use during this frame, so its end keeps all three. The next frame
    // passes without anyone taking them, and its end frees them.
    Core.RunFrame(1.0 / 60);
    EXPECT_EQ(pool.FreeCount(), 3);
    Core.RunFrame(1.0 / 60);
    EXPECT_EQ(pool.FreeCount(), 0);
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(Device.Count(RecordedCallKind::DestroyTexture), 1);  // only `first` had storage

    TestSupport::LogCapture log;
    // A texture that did not come from GetTemporary is answered with a warning instead of an
    // exception.
    RenderTexture::ReleaseTemporary(std::make_shared<RenderTexture>(4, 4));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not temporary"));
}

}  // namespace
