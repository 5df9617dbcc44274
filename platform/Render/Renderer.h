#pragma once
// Base of the components that cameras draw: a shared material, a sorting layer and an order in
// it, and an optional property block. The object's layer (0-31) decides which cameras see it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Core/Component.h"
#include "platform/Render/MaterialPropertyBlock.h"

namespace Platform {

class Material;
class Mesh;
struct FrameUniforms;

class Renderer : public Component {
public:
    ~Renderer() override;

    /// The material every sub-mesh is drawn with (shared with other renderers); may be null.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    /// Sets the shared material.
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    /// The sorting layer's identifier (0: Default).
    int SortingLayerID() const { return m_SortingLayerId; }
    /// Sets the sorting layer by identifier.
    void SetSortingLayerID(int id) { m_SortingLayerId = id; }
    /// The sorting layer's name.
    std::string SortingLayerName() const;
    /// Sets the sorting layer by name (an unknown name gives Default).
    void SetSortingLayerName(std::string_view name);
    /// Order within the sorting layer: higher is drawn later (in front).
    int SortingOrder() const { return m_SortingOrder; }
    /// Sets the order within the sorting layer.
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Keeps a copy of `block`'s values for this renderer's draws; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Block = block; }
    /// Copies this renderer's block values into `block` (replacing what it held).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_Block; }
    /// True when the renderer has block values.
    bool HasPropertyBlock() const { return !m_Block.IsEmpty(); }

    /// The mesh to draw, or null when there is nothing to draw.
    virtual const Mesh* GetMesh() const = 0;
    /// World-space centre of what is drawn; cameras sort by its distance.
    glm::vec3 SortCenter() const;
    /// Draws a sub-mesh with `material` (null: the shared material) and `pass` (-1: every pass,
    /// without manual ones when `skipManual`) into the current target.
    void Draw(const FrameUniforms& frame, const Material* material, int subMesh, int pass, bool skipManual) const;

    /// Order of creation, the last tie-breaker when sorting.
    uint64_t Serial() const { return m_Serial; }
    /// Every renderer that exists, attached or not.
    static const std::vector<Renderer*>& All();

protected:
    Renderer();
    /// Values the renderer itself supplies above its block (a sprite's texture).
    virtual void AddObjectValues(PropertySheet& values) const {}

private:
    std::shared_ptr<Material> m_Material;
    MaterialPropertyBlock m_Block;
    int m_SortingLayerId = 0;
    int m_SortingOrder = 0;
    uint64_t m_Serial;
};

}  // namespace Platform
