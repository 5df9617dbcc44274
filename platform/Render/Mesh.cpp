/*
 * Keeps mesh data as separate arrays in main memory and turns them into one interleaved vertex
 * list and one index list when a draw asks for the handle. Changes to positions, texture
 * coordinates, colours or triangles only set a dirty flag; NativeHandle does the device work, and
 * Upload checks there that the arrays agree, so they may be set in any order. Normals and bounds
 * are computed on request and are not uploaded.
 */
#include "platform/Render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "platform/Render/IRenderDevice.h"

namespace Platform {

Mesh::~Mesh()
{
    // A handle means something only to the device that made it, so it is destroyed only while that
    // device is current. HasCurrent is asked first because Current throws when there is none.
    if (m_Handle && IRenderDevice::HasCurrent() && IRenderDevice::Current().Generation() == m_Generation)
        IRenderDevice::Current().DestroyMesh(m_Handle);
}

void Mesh::Clear()
{
    // The bounds keep their old value until RecalculateBounds runs.
    m_Vertices.clear();
    m_UVs.clear();
    m_Colors.clear();
    m_Normals.clear();
    m_SubMeshes.clear();
    m_Dirty = true;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices)
{
    m_Vertices = std::move(vertices);
    m_Dirty = true;
}

void Mesh::SetUVs(std::vector<glm::vec2> uvs)
{
    m_UVs = std::move(uvs);
    m_Dirty = true;
}

void Mesh::SetColors(std::vector<Color> colors)
{
    m_Colors = std::move(colors);
    m_Dirty = true;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0)
        throw std::out_of_range("A sub-mesh number cannot be negative");
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Triangle indices come in threes");
    // Setting sub-mesh 2 of an empty mesh makes three lists, with 0 and 1 left empty.
    if (static_cast<int>(m_SubMeshes.size()) <= subMesh)
        m_SubMeshes.resize(subMesh + 1);
    m_SubMeshes[subMesh] = std::move(triangles);
    m_Dirty = true;
}

const std::vector<int>& Mesh::Triangles(int subMesh) const
{
    // Static, so that the returned reference outlives the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return none;
    return m_SubMeshes[subMesh];
}

void Mesh::RecalculateBounds()
{
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    glm::vec3 low = m_Vertices[0];
    glm::vec3 high = m_Vertices[0];
    for (const auto& v : m_Vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    m_Bounds.Center = (low + high) * 0.5f;
    m_Bounds.Extents = (high - low) * 0.5f;
}

void Mesh::RecalculateNormals()
{
    m_Normals.assign(m_Vertices.size(), glm::vec3(0));
    for (const auto& triangles : m_SubMeshes)
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // A triangle with an index out of range is skipped here, while Upload throws for it.
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            if (std::max({a, b, c}) >= static_cast<int>(m_Vertices.size()) || std::min({a, b, c}) < 0)
                continue;
            // Left-handed: clockwise triangles, as seen from the camera, face it (-z).
            const glm::vec3 n = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            // The cross product is twice as long as the triangle's area, so large triangles weigh
            // more; normalising has to wait until all are summed.
            m_Normals[a] += n;
            m_Normals[b] += n;
            m_Normals[c] += n;
        }
    // A sum of zero, as for a vertex in no triangle, has no direction to normalise and gets (0, 0,
    // -1).
    for (auto& n : m_Normals)
        n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 0, -1);
}

void Mesh::Upload(GpuHandle handle) const
{
    const size_t count = m_Vertices.size();
    if (!m_UVs.empty() && m_UVs.size() != count)
        throw std::logic_error("Mesh " + Name + ": " + std::to_string(m_UVs.size()) + " texture coordinates for " +
                               std::to_string(count) + " vertices");
    if (!m_Colors.empty() && m_Colors.size() != count)
        throw std::logic_error("Mesh " + Name + ": " + std::to_string(m_Colors.size()) + " colours for " +
                               std::to_string(count) + " vertices");
    std::vector<Vertex> vertices(count);
    for (size_t i = 0; i < count; ++i) {
        vertices[i].Position = m_Vertices[i];
        vertices[i].Color = m_Colors.empty() ? glm::vec4(1) : ToVec4(m_Colors[i]);
        vertices[i].TexCoord = m_UVs.empty() ? glm::vec2(0) : m_UVs[i];
    }
    std::vector<uint32_t> indices;
    for (const auto& triangles : m_SubMeshes)
        for (int index : triangles) {
            if (index < 0 || static_cast<size_t>(index) >= count)
                throw std::logic_error("Mesh " + Name + ": index " + std::to_string(index) + " with " +
                                       std::to_string(count) + " vertices");
            indices.push_back(static_cast<uint32_t>(index));
        }
    // The sub-meshes lie end to end in this list, in the order SubMeshRange counts on.
    IRenderDevice::Current().UploadMesh(handle, vertices, indices);
}

GpuHandle Mesh::NativeHandle() const
{
    IRenderDevice& device = IRenderDevice::Current();
    if (m_Handle == 0 || m_Generation != device.Generation()) {
        m_Handle = device.CreateMesh();
        m_Generation = device.Generation();
        m_Dirty = true;
    }
    if (m_Dirty) {
        Upload(m_Handle);
        // Cleared only after Upload returns, so a mesh that threw is tried again at the next call.
        m_Dirty = false;
    }
    return m_Handle;
}

std::pair<int, int> Mesh::SubMeshRange(int subMesh) const
{
    // With sub-meshes of 6 and 3 indices, number 1 gives {6, 3}; a number past the end gives a
    // count of 0.
    int start = 0;
    for (int i = 0; i < subMesh && i < SubMeshCount(); ++i)
        start += static_cast<int>(m_SubMeshes[i].size());
    return {start, static_cast<int>(Triangles(subMesh).size())};
}

}  // namespace Platform
