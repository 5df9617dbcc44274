#pragma once
// The render device on OpenGL 3.3 core (or OpenGL ES 3.0 when built so), through libepoxy, on
// the context that is current when it is made. Features: RGBA8, RGB8 and R8 textures with
// mipmaps and the three filters and wraps; render textures through one framebuffer each;
// programs with uniform values found by name; blending with the factors and the operations
// Add, Subtract, ReverseSubtract, Min, Max; no depth, stencil or face culling; read-back with
// glReadPixels; screen capture with glBlitFramebuffer. Texture coordinates start at the bottom.

#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Render/IRenderDevice.h"

namespace Platform {

class GlContext;

class GlRenderDevice : public IRenderDevice {
public:
    /// A device on the current context; `screenSize` reports the default framebuffer's size.
    explicit GlRenderDevice(std::function<glm::ivec2()> screenSize);
    /// A device on `context` (made current by the caller), which must outlive it.
    explicit GlRenderDevice(GlContext& context);
    /// Frees every object it made (the context must still be current).
    ~GlRenderDevice() override;

    std::string_view Name() const override;
    bool TexcoordsStartAtTop() const override { return false; }
    glm::ivec2 ScreenSize() const override { return m_ScreenSize(); }

    GpuHandle CreateTexture(const TextureDesc& desc) override;
    void DestroyTexture(GpuHandle texture) override;
    void UploadTexture(GpuHandle texture, const TextureDesc& desc, std::span<const uint8_t> pixels) override;
    void SetSampler(GpuHandle texture, const SamplerState& sampler, bool hasMipmaps) override;
    void GenerateMipmaps(GpuHandle texture) override;

    GpuHandle CreateProgram(const ProgramSource& source) override;
    void DestroyProgram(GpuHandle program) override;

    GpuHandle CreateMesh() override;
    void UploadMesh(GpuHandle mesh, std::span<const Vertex> vertices, std::span<const uint32_t> indices) override;
    void DestroyMesh(GpuHandle mesh) override;

    void SetRenderTarget(GpuHandle texture, glm::ivec2 size) override;
    void Clear(const glm::vec4& color) override;
    void Draw(const DrawCall& call) override;
    void ReadPixels(const RectInt& rect, std::span<uint8_t> rgba) override;
    void CopyScreenToTexture(GpuHandle texture, glm::ivec2 size) override;

    void PushGroup(std::string_view name) override {}
    void PopGroup() override {}

private:
    enum class UniformKind { Value, Sampler, ScaleOffset, TexelSize };
    struct Uniform {
        int Location;
        unsigned Type;
        int PropertyId;
        UniformKind Kind;
        int TextureId;  // for ScaleOffset and TexelSize: the texture's property
        int Unit;       // for samplers
    };
    struct TextureObject {
        TextureDesc Desc;
        unsigned Framebuffer = 0;
    };
    struct ProgramObject {
        std::vector<Uniform> Uniforms;
    };
    struct MeshObject {
        unsigned Vbo = 0;
        unsigned Ibo = 0;
    };

    unsigned Framebuffer(GpuHandle texture);
    void SetUniform(const Uniform& uniform, const PropertyLookup& properties);

    std::function<glm::ivec2()> m_ScreenSize;
    std::unordered_map<GpuHandle, TextureObject> m_Textures;
    std::unordered_map<GpuHandle, ProgramObject> m_Programs;
    std::unordered_map<GpuHandle, MeshObject> m_Meshes;  // keyed by vertex-array object
    unsigned m_WhiteTexture = 0;
    unsigned m_BoundFramebuffer = 0;
    int m_TextureUnits = 16;
};

}  // namespace Platform
