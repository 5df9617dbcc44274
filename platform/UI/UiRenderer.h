#pragma once
// Draws a UI frame into the screen: every graphic's mesh is moved to screen pixels, tinted,
// faded by its canvas groups and clipped to its masks, and the parts that follow one another
// with the same material and texture are drawn together, in drawing order, as sub-meshes of one
// mesh. A material that cannot be drawn is reported once and skipped.

#include <memory>
#include <set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/Render/Mesh.h"
#include "platform/Render/ShaderProperty.h"

namespace Platform {

class Material;
class Texture;
class UiDrawList;

class UiRenderer {
public:
    /// Builds the batches of `list` for a screen of `screenSize` pixels (unscaled time `now` for
    /// the tints) and draws them into the screen.
    void Render(const UiDrawList& list, glm::vec2 screenSize, float now);

    /// Draws of the last frame.
    int BatchCount() const { return static_cast<int>(m_Batches.size()); }
    /// Vertices of the last frame.
    int VertexCount() const { return static_cast<int>(m_Positions.size()); }

    /// One vertex on the screen.
    struct Corner {
        glm::vec2 Position;
        glm::vec4 Color;
        glm::vec2 Uv;
    };

private:
    struct Batch {
        std::shared_ptr<Material> DrawMaterial;
        std::shared_ptr<Texture> MainTexture;
        std::vector<int> Indices;
    };

    void Build(const UiDrawList& list, float now);
    void Submit(glm::vec2 screenSize);

    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec2> m_Uvs;
    std::vector<Color> m_Colors;
    std::vector<Batch> m_Batches;
    std::vector<Corner> m_Screen;  // the current graphic's vertices on the screen
    std::vector<int> m_Remap;      // their places in the frame's vertices, -1 until used
    Mesh m_Mesh;
    std::set<std::shared_ptr<Material>> m_Failed;  // kept, so that a new material never takes a failed one's place
};

}  // namespace Platform
