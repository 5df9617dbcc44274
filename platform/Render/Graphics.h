#pragma once
// Immediate rendering: blits, command lists and single mesh draws. A blit draws a quad over the
// whole destination with the source as _MainTex; texture coordinates run 0 to 1 across it,
// bottom-up, and a scale and offset map them to uv × scale + offset before sampling.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace Platform {

class CommandBuffer;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

class Graphics {
public:
    /// Copies `source` into `destination` (null: the screen), stretched to fill it; a null
    /// source copies transparent black.
    static void Blit(const Texture* source, RenderTexture* destination);
    /// Copies reading coordinates uv × scale + offset (the source's wrap mode applies outside 0-1).
    static void Blit(const Texture* source, RenderTexture* destination, glm::vec2 scale, glm::vec2 offset);
    /// Draws `source` as _MainTex into `destination` through `pass` of `material` (-1: every pass).
    static void Blit(const Texture* source, RenderTexture* destination, const Material& material, int pass = -1);

    /// Runs a command list now; its draws are on the device when this returns.
    static void ExecuteCommandBuffer(const CommandBuffer& commands);

    /// Sets the view and projection matrices of DrawMeshNow.
    static void SetViewProjection(const glm::mat4& view, const glm::mat4& projection);
    /// Draws a mesh's sub-mesh 0 into the active render target (RenderTexture::Active(); the screen when none).
    static void DrawMeshNow(const Mesh& mesh, const glm::mat4& objectToWorld, const Material& material, int pass = -1,
                            const MaterialPropertyBlock* block = nullptr);

    /// True when texture coordinate v = 0 is the top row of a render target on this device (false on GL).
    static bool TexcoordsStartAtTop();
};

}  // namespace Platform
