/*
 * Turns a sprite and a tint into a four-vertex mesh, built only when asked for. The setters just
 * mark the mesh as stale, and GetMesh() rebuilds it on the next request. The texture travels
 * separately through AddObjectValues(), so renderers showing different textures can share one
 * material.
 */
#include "platform/Render/SpriteRenderer.h"

#include <stdexcept>

#include "platform/Render/Material.h"
#include "platform/Render/Shader.h"
#include "platform/Render/Sprite.h"
#include "platform/Render/Texture.h"

namespace Platform {

SpriteRenderer::SpriteRenderer()
{
    m_Mesh.Name = "Sprite";
    SetSharedMaterial(DefaultMaterial());
}

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial()
{
    // Made once, on the first call. If the lambda throws, the static stays unset and the next call
    // tries again.
    static const std::shared_ptr<Material> material = [] {
        auto shader = Shader::Find("Sprites/Default");
        if (!shader)
            throw std::runtime_error("The default sprite shader \"Sprites/Default\" is missing");
        auto made = std::make_shared<Material>(std::move(shader));
        made->Name = "Sprites-Default";
        return made;
    }();
    return material;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite)
{
    m_Sprite = std::move(sprite);
    m_MeshDirty = true;
}

void SpriteRenderer::SetColor(Color color)
{
    if (color != m_Color) {
        m_Color = color;
        m_MeshDirty = true;
    }
}

void SpriteRenderer::Rebuild() const
{
    // Needs a sprite; GetMesh() tests for one before it calls here.
    const Sprite& sprite = *m_Sprite;
    const glm::vec4 rect = sprite.Rect();
    const glm::vec2 size = sprite.Size();
    // Puts the pivot at the origin: 200x100 pixels at 100 per unit is 2x1, so pivot (0.5, 0.5)
    // gives corners (-1, -0.5) and (1, 0.5).
    const glm::vec2 low = -sprite.Pivot() * size;
    const glm::vec2 high = low + size;
    const glm::vec2 texture(sprite.GetTexture()->Width(), sprite.GetTexture()->Height());
    const glm::vec2 uvLow = glm::vec2(rect.x, rect.y) / texture;
    const glm::vec2 uvHigh = glm::vec2(rect.x + rect.z, rect.y + rect.w) / texture;
    m_Mesh.SetVertices({{low.x, low.y, 0}, {high.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}});
    m_Mesh.SetUVs({{uvLow.x, uvLow.y}, {uvHigh.x, uvLow.y}, {uvLow.x, uvHigh.y}, {uvHigh.x, uvHigh.y}});
    m_Mesh.SetColors({m_Color, m_Color, m_Color, m_Color});
    // Both triangles run clockwise with y up, which depends on the vertex order set above.
    m_Mesh.SetTriangles({0, 2, 1, 2, 3, 1});
    m_Mesh.RecalculateBounds();
    m_MeshDirty = false;
}

const Mesh* SpriteRenderer::GetMesh() const
{
    if (!m_Sprite)
        return nullptr;
    if (m_MeshDirty)
        Rebuild();
    return &m_Mesh;
}

void SpriteRenderer::AddObjectValues(PropertySheet& values) const
{
    static const int mainTex = PropertyToID("_MainTex");
    if (m_Sprite)
        values.Set(mainTex, m_Sprite->GetTexture());
}

}  // namespace Platform
