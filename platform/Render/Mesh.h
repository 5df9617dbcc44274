#pragma once
// A triangle mesh built in code: positions, texture coordinates, vertex colours and one index
// list per sub-mesh. Sent to the device on first draw after each change.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Core/Color.h"
#include "platform/Render/RenderTypes.h"

namespace Platform {

/// An axis-aligned box.
struct Bounds {
    glm::vec3 Center{0};
    glm::vec3 Extents{0};  // half the size
    /// The smallest corner.
    glm::vec3 Min() const { return Center - Extents; }
    /// The largest corner.
    glm::vec3 Max() const { return Center + Extents; }
    /// The full size.
    glm::vec3 Size() const { return Extents * 2.0f; }
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Removes every vertex and index.
    void Clear();
    /// Sets the positions; the other vertex arrays must match their count (or be empty) when drawn.
    void SetVertices(std::vector<glm::vec3> vertices);
    /// Positions.
    const std::vector<glm::vec3>& Vertices() const { return m_Vertices; }
    /// Sets the texture coordinates (empty: all (0, 0)).
    void SetUVs(std::vector<glm::vec2> uvs);
    /// Texture coordinates.
    const std::vector<glm::vec2>& UVs() const { return m_UVs; }
    /// Sets the vertex colours (empty: all opaque white).
    void SetColors(std::vector<Color> colors);
    /// Vertex colours.
    const std::vector<Color>& Colors() const { return m_Colors; }
    /// Sets the triangle indices (three per triangle) of a sub-mesh, adding sub-meshes as needed.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    /// The triangle indices of a sub-mesh.
    const std::vector<int>& Triangles(int subMesh = 0) const;
    /// Number of sub-meshes.
    int SubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }

    /// Recomputes the bounds from the positions.
    void RecalculateBounds();
    /// The bounds as last recomputed.
    const Bounds& GetBounds() const { return m_Bounds; }
    /// Recomputes per-vertex normals from the triangles (area-weighted, normalised).
    void RecalculateNormals();
    /// Normals as last recomputed.
    const std::vector<glm::vec3>& Normals() const { return m_Normals; }

    /// The mesh on the current device, uploaded when it changed; throws for inconsistent arrays.
    GpuHandle NativeHandle() const;
    /// First index and index count of a sub-mesh in the uploaded index list.
    std::pair<int, int> SubMeshRange(int subMesh) const;

    /// A name for messages and recordings.
    std::string Name;

private:
    void Upload(GpuHandle handle) const;

    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec2> m_UVs;
    std::vector<Color> m_Colors;
    std::vector<glm::vec3> m_Normals;
    std::vector<std::vector<int>> m_SubMeshes;
    Bounds m_Bounds;
    mutable GpuHandle m_Handle = 0;
    mutable uint64_t m_Generation = 0;
    mutable bool m_Dirty = true;
};

}  // namespace Platform
