#pragma once
// Draws one texture on a generated quad at 100 pixels per world unit, centred on its object.
// The object also carries a MeshFilter and a MeshRenderer; backgrounds and characters own one
// each and write their shader properties into PropertyBlock.

#include <memory>

#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Component.h"
#include "platform/Core/Object.h"
#include "platform/Render/MaterialPropertyBlock.h"

namespace Platform {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Renderer;
class Texture;
}  // namespace Platform

namespace Oskelt {

class TextureRenderer : public Platform::Component {
public:
    /// The picture drawn on the quad.
    std::shared_ptr<Platform::Texture> Texture;
    /// The quad's size in pixels; the quad is Size / 100 world units.
    glm::vec2 Size{0, 0};
    /// The tint, written into all four vertex colours.
    Platform::Color Color{1, 1, 1, 1};
    /// The quad's shader properties; made by InitializeComponents.
    std::shared_ptr<Platform::MaterialPropertyBlock> PropertyBlock;

    /// The mesh renderer's shared material.
    std::shared_ptr<Platform::Material> Material() const;
    /// Sets the mesh renderer's shared material.
    void SetMaterial(std::shared_ptr<Platform::Material> material);

    /// Finds the mesh filter and mesh renderer when not yet known and makes PropertyBlock when there is none.
    void InitializeComponents();
    /// Rebuilds the quad from Size and Color; does nothing while Texture is none.
    void UpdateMesh();
    /// Writes _MainTex into the block, gives the renderer the default sprite material when it has
    /// none, and applies the block; does nothing without a mesh renderer.
    void UpdateMaterialProperties();

    /// The mesh renderer (what the scene's multiply pass draws).
    operator Platform::Renderer*() const;
    /// The quad mesh, none before the first UpdateMesh.
    const std::shared_ptr<Platform::Mesh>& QuadMesh() const { return m_Mesh; }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Platform::MeshFilter> m_MeshFilter;
    Platform::Ref<Platform::MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Platform::Mesh> m_Mesh;
};

}  // namespace Oskelt
