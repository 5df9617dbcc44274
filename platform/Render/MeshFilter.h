#pragma once
// Holds the mesh that a MeshRenderer on the same object draws.

#include <memory>

#include "platform/Core/Component.h"

namespace Platform {

class Mesh;

class MeshFilter : public Component {
public:
    /// The mesh (shared; may be null).
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    /// Sets the mesh.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace Platform
