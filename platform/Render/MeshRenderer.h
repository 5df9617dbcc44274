#pragma once
// Draws the mesh of the MeshFilter on its object with its shared material.

#include "platform/Core/Object.h"
#include "platform/Render/MeshFilter.h"
#include "platform/Render/Renderer.h"

namespace Platform {

class MeshRenderer : public Renderer {
public:
    /// The mesh of the object's MeshFilter, or null.
    const Mesh* GetMesh() const override;

protected:
    void Awake() override;

private:
    mutable Ref<MeshFilter> m_Filter;
};

}  // namespace Platform
