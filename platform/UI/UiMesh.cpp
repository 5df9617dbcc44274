/*
 * Builds a mesh by appending: quads grow the shared vertex and index arrays, and EndPart claims
 * the indices that no part covers yet, so geometry added after the last EndPart belongs to no
 * part.
 */
#include "platform/UI/UiMesh.h"

namespace Platform {

void UiMesh::Clear()
{
    Vertices.clear();
    Indices.clear();
    Parts.clear();
}

void UiMesh::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 color, glm::vec2 uvMin, glm::vec2 uvMax)
{
    AddQuad({min, color, uvMin}, {{min.x, max.y}, color, {uvMin.x, uvMax.y}}, {max, color, uvMax},
            {{max.x, min.y}, color, {uvMax.x, uvMin.y}});
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d)
{
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.push_back(a);
    Vertices.push_back(b);
    Vertices.push_back(c);
    Vertices.push_back(d);
    // Two triangles sharing the a-c diagonal; with 4 vertices already present the new indices are
    // 4 5 6 and 6 7 4.
    for (uint32_t offset : {0u, 1u, 2u, 2u, 3u, 0u})
        Indices.push_back(first + offset);
}

void UiMesh::EndPart(std::shared_ptr<Texture> texture, std::shared_ptr<Material> material)
{
    const uint32_t start = Parts.empty() ? 0 : Parts.back().IndexStart + Parts.back().IndexCount;
    const auto count = static_cast<uint32_t>(Indices.size()) - start;
    Parts.push_back({std::move(texture), std::move(material), start, count});
}

}  // namespace Platform
