/*
 * Builds a textured quad and hands it to the mesh filter and mesh renderer on the same object.
 * InitializeComponents comes first, because the mesh and material steps skip components that have
 * not been found. After a change to Size or Color, UpdateMesh rebuilds the geometry; after a
 * change to Texture or PropertyBlock, UpdateMaterialProperties passes them to the renderer.
 */
#include "game/VNCore/Utils/TextureRenderer.h"

#include <stdexcept>

#include "game/VNCore/Render/ShaderKeywords.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Material.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/MeshFilter.h"
#include "platform/Render/MeshRenderer.h"
#include "platform/Render/Shader.h"
#include "platform/Render/Texture.h"

namespace Oskelt {

std::shared_ptr<Platform::Material> TextureRenderer::Material() const
{
    return m_MeshRenderer ? m_MeshRenderer->SharedMaterial() : nullptr;
}

void TextureRenderer::SetMaterial(std::shared_ptr<Platform::Material> material)
{
    if (m_MeshRenderer)
        m_MeshRenderer->SetSharedMaterial(std::move(material));
}

void TextureRenderer::InitializeComponents()
{
    if (!m_MeshFilter)
        m_MeshFilter = GetGameObject().GetComponent<Platform::MeshFilter>();
    if (!m_MeshRenderer)
        m_MeshRenderer = GetGameObject().GetComponent<Platform::MeshRenderer>();
    if (!PropertyBlock)
        PropertyBlock = std::make_shared<Platform::MaterialPropertyBlock>();
}

void TextureRenderer::UpdateMesh()
{
    if (!Texture)
        return;
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Platform::Mesh>();
        m_Mesh->Name = "TextureQuad";
        if (m_MeshFilter)
            m_MeshFilter->SetSharedMesh(m_Mesh);
    }
    // A Size of 1600 by 3200 pixels gives half = (8, 16), so the corners run from (-8, -16) to (8,
    // 16).
    const glm::vec2 half = Size / 100.0f / 2.0f;
    m_Mesh->SetVertices({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}});
    m_Mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    m_Mesh->SetColors({Color, Color, Color, Color});
    // Vertices are bottom left, bottom right, top left, top right; both triangles share the edge
    // 1-2 and wind the same way, which keeps their normals equal.
    m_Mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    m_Mesh->RecalculateBounds();
    m_Mesh->RecalculateNormals();
}

void TextureRenderer::UpdateMaterialProperties()
{
    if (!m_MeshRenderer)
        return;
    if (!PropertyBlock)
        PropertyBlock = std::make_shared<Platform::MaterialPropertyBlock>();
    if (Texture)
        PropertyBlock->SetTexture(ShaderKeywords::MainTextureShaderID, Texture);
    // A material set earlier is kept; the default is made only when there is none.
    if (!m_MeshRenderer->SharedMaterial()) {
        auto shader = Platform::Shader::Find("Sprites/Default");
        if (!shader)
            throw std::runtime_error("The default sprite shader \"Sprites/Default\" is missing");
        m_MeshRenderer->SetSharedMaterial(std::make_shared<Platform::Material>(std::move(shader)));
    }
    m_MeshRenderer->SetPropertyBlock(*PropertyBlock);
}

TextureRenderer::operator Platform::Renderer*() const
{
    return m_MeshRenderer.Get();
}

void TextureRenderer::OnDestroy()
{
    // The filter is cleared only while it still holds this quad, so a mesh assigned by other code
    // stays.
    if (m_MeshFilter && m_MeshFilter->SharedMesh() == m_Mesh)
        m_MeshFilter->SetSharedMesh(nullptr);
    m_Mesh.reset();
}

}  // namespace Oskelt
