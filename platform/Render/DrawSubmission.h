#pragma once
// The one path from a mesh, a material and its passes to device draws; cameras, command lists,
// blits and immediate mesh draws all go through it.

#include <string_view>

#include <glm/mat4x4.hpp>

#include "platform/Render/ShaderProperty.h"

namespace Platform {

class Material;
class Mesh;

/// Matrices and target size of what is being drawn, as shaders see them.
struct FrameUniforms {
    glm::mat4 View{1};
    glm::mat4 Projection{1};
    glm::ivec2 TargetSize{1, 1};

    /// The built-in sheet: _MatrixV, _MatrixP, _MatrixVP, _ScreenParams.
    PropertySheet Sheet() const;
};

/// One mesh draw with a material.
struct DrawRequest {
    const Mesh* TargetMesh = nullptr;
    int SubMesh = 0;
    const Material* DrawMaterial = nullptr;
    /// A pass number, or -1 for every pass in order (without the "#manual" ones when SkipManual).
    int Pass = -1;
    bool SkipManual = false;
    /// Object built-ins (_ObjectToWorld, a sprite's _MainTex); highest priority.
    const PropertySheet* ObjectValues = nullptr;
    /// Frame built-ins (matrices, _ScreenParams).
    const PropertySheet* FrameValues = nullptr;
    /// The renderer's property block.
    const PropertySheet* BlockValues = nullptr;
    std::string_view Label;
};

/// Issues the device draws of a request into the current target; a pass the shader lacks
/// throws std::out_of_range.
void SubmitDraw(const DrawRequest& request);

}  // namespace Platform
