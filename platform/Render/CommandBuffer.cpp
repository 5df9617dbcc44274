/*
 * Records rendering commands as values in one list, without touching the device. Each recording
 * method appends one variant entry, and Graphics::ExecuteCommandBuffer later runs them in that
 * order, so a target or matrix must be recorded before the draws that need it. Entries share
 * ownership of meshes, materials and textures instead of copying them, so those objects can still
 * change between recording and running.
 */
#include "platform/Render/CommandBuffer.h"

#include "platform/Render/Renderer.h"
#include "platform/Render/RenderTexture.h"

namespace Platform {

RenderTargetIdentifier RenderTargetIdentifier::Screen()
{
    RenderTargetIdentifier screen;
    // The private constructor leaves no texture and identifier -1, so the flag is all that marks
    // the screen.
    screen.m_Screen = true;
    return screen;
}

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target)
{
    m_Commands.emplace_back(SetTarget{std::move(target)});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color color)
{
    m_Commands.emplace_back(ClearTarget{clearColor, color});
}

void CommandBuffer::SetViewMatrix(const glm::mat4& view)
{
    // The flags tell which matrix was given; the identity only fills the unused slot.
    m_Commands.emplace_back(SetMatrices{true, view, false, glm::mat4(1)});
}

void CommandBuffer::SetProjectionMatrix(const glm::mat4& projection)
{
    m_Commands.emplace_back(SetMatrices{false, glm::mat4(1), true, projection});
}

void CommandBuffer::SetViewProjectionMatrices(const glm::mat4& view, const glm::mat4& projection)
{
    m_Commands.emplace_back(SetMatrices{true, view, true, projection});
}

void CommandBuffer::DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh, int pass)
{
    m_Commands.emplace_back(DrawRendererCommand{Ref<Renderer>(renderer), std::move(material), subMesh, pass});
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& objectToWorld,
                             std::shared_ptr<Material> material, int subMesh, int pass,
                             const MaterialPropertyBlock* block)
{
    // The block is copied now, so the caller may change or destroy it before the list runs; null
    // becomes an empty block.
    m_Commands.emplace_back(DrawMeshCommand{std::move(mesh), objectToWorld, std::move(material), subMesh, pass,
                                            block ? *block : MaterialPropertyBlock()});
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination)
{
    // A null material marks a plain copy; scale 1 and offset 0 leave the coordinates unchanged.
    m_Commands.emplace_back(BlitCommand{std::move(source), std::move(destination), nullptr, -1, {1, 1}, {0, 0}});
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         std::shared_ptr<Material> material, int pass)
{
    m_Commands.emplace_back(
        BlitCommand{std::move(source), std::move(destination), std::move(material), pass, {1, 1}, {0, 0}});
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, glm::vec2 scale,
                         glm::vec2 offset)
{
    // Scale (1, -1) with offset (0, 1) reads v = 0.25 at 0.75, which flips the picture vertically.
    m_Commands.emplace_back(BlitCommand{std::move(source), std::move(destination), nullptr, -1, scale, offset});
}

void CommandBuffer::GetTemporaryRT(int id, int width, int height, FilterMode filter, TextureFormat format)
{
    m_Commands.emplace_back(GetTemporary{id, width, height, filter, format});
}

void CommandBuffer::ReleaseTemporaryRT(int id)
{
    m_Commands.emplace_back(ReleaseTemporary{id});
}

void CommandBuffer::SetGlobalFloat(int id, float value)
{
    // The last field selects the member that counts: false for Number, true for Vector.
    m_Commands.emplace_back(SetGlobal{id, value, glm::vec4(0), false});
}

void CommandBuffer::SetGlobalVector(int id, glm::vec4 value)
{
    m_Commands.emplace_back(SetGlobal{id, 0, value, true});
}

void CommandBuffer::SetGlobalTexture(int id, RenderTargetIdentifier texture)
{
    m_Commands.emplace_back(SetGlobalTextureCommand{id, std::move(texture)});
}

void CommandBuffer::EnableShaderKeyword(std::string keyword)
{
    m_Commands.emplace_back(SetKeyword{std::move(keyword), true});
}

void CommandBuffer::DisableShaderKeyword(std::string keyword)
{
    m_Commands.emplace_back(SetKeyword{std::move(keyword), false});
}

}  // namespace Platform
