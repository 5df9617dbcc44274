#pragma once
// The vertices a graphic gives the UI renderer, in the graphic's own space (its rectangle's
// units, pivot at the origin): triangles in parts, each part drawn with one texture and material.
// Vertex colours have straight alpha; the renderer multiplies in the tint and the canvas groups'
// alpha, clips to the masks and batches parts that share a texture and material.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Platform {

class Material;
class Texture;

struct UiVertex {
    glm::vec2 Position{0};
    glm::vec4 Color{1};
    glm::vec2 Uv{0};
};

/// A run of triangle indices drawn with one texture (null: the material's own, else white) and
/// one material (null: the default UI material).
struct UiMeshPart {
    std::shared_ptr<Texture> MainTexture;
    std::shared_ptr<Material> DrawMaterial;
    uint32_t IndexStart = 0;
    uint32_t IndexCount = 0;
};

class UiMesh {
public:
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<UiMeshPart> Parts;

    /// Removes everything.
    void Clear();
    /// Adds an axis-aligned quad from `min` to `max` with texture coordinates from `uvMin` to `uvMax`.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 color, glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1});
    /// Adds a quad of four vertices in the order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    /// Ends a part: the indices added since the previous part are drawn with `texture` and `material`.
    void EndPart(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material);
};

}  // namespace Platform
