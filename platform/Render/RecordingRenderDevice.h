#pragma once
// A render device with no GPU: it records every call, with what each draw would use, so that
// logic tests can check what is drawn, in which order, into which target, with which pass and
// property values. It keeps pixels for clears, uploads, read-backs and screen copies (draws are
// recorded, not rasterised), and compiles nothing: any program source is accepted.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/Render/IRenderDevice.h"

namespace Platform {

enum class RecordedCallKind {
    CreateTexture,
    DestroyTexture,
    UploadTexture,
    SetSampler,
    GenerateMipmaps,
    CreateProgram,
    DestroyProgram,
    CreateMesh,
    UploadMesh,
    DestroyMesh,
    SetRenderTarget,
    Clear,
    Draw,
    ReadPixels,
    CopyScreen,
    PushGroup,
    PopGroup,
};

/// One recorded call; the fields a kind does not use keep their defaults.
struct RecordedCall {
    RecordedCallKind Kind;
    GpuHandle Handle = 0;      // the texture, program or mesh; for Draw the program
    GpuHandle Target = 0;      // the render target in force (0: the screen)
    glm::ivec2 Size{0};        // texture, target or read size
    glm::vec4 Color{0};        // Clear
    std::string Name;          // program name, group name
    std::string Group;         // innermost open group when the call was made
    // Draw:
    std::string Shader;
    int Pass = 0;
    std::string Keywords;
    std::string Label;
    BlendState Blend;
    GpuHandle Mesh = 0;
    int IndexCount = 0;
    std::map<std::string, float> Floats;
    std::map<std::string, glm::vec4> Vectors;
    std::map<std::string, glm::mat4> Matrices;
    std::map<std::string, GpuHandle> Textures;
};

class RecordingRenderDevice : public IRenderDevice {
public:
    /// A device whose screen has `screenSize` pixels.
    explicit RecordingRenderDevice(glm::ivec2 screenSize = {1280, 720}, bool texcoordsStartAtTop = false);

    std::string_view Name() const override { return "Recording"; }
    bool TexcoordsStartAtTop() const override { return m_TopDown; }
    glm::ivec2 ScreenSize() const override { return m_ScreenSize; }
    /// Changes the screen size (a window resize).
    void SetScreenSize(glm::ivec2 size);
    /// Turns the pixel copies off (benchmarks measure the layer, not the fake); on by default.
    void SetKeepsPixels(bool keep) { m_KeepsPixels = keep; }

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
    void PushGroup(std::string_view name) override;
    void PopGroup() override;

    /// Every call so far, in order.
    std::vector<RecordedCall> Calls;
    /// The draws so far, in order.
    std::vector<const RecordedCall*> Draws() const;
    /// How many calls of a kind were made.
    int Count(RecordedCallKind kind) const;
    /// Forgets the recorded calls (the objects stay).
    void ClearCalls() { Calls.clear(); }

    /// Number of textures that exist.
    int LiveTextureCount() const { return static_cast<int>(m_Textures.size()); }
    /// What a texture was made as; throws for an unknown handle.
    const TextureDesc& TextureInfo(GpuHandle texture) const;
    /// The sampler state last set on a texture.
    SamplerState Sampler(GpuHandle texture) const;
    /// The vertices last uploaded to a mesh.
    const std::vector<Vertex>& MeshVertices(GpuHandle mesh) const;
    /// The simulated pixels of a texture or (0) the screen: RGBA8, bottom row first.
    std::vector<uint8_t>& Pixels(GpuHandle texture);

private:
    struct TextureState {
        TextureDesc Desc;
        SamplerState Sampler;
        std::vector<uint8_t> Pixels;  // RGBA8
    };
    RecordedCall& Record(RecordedCallKind kind);

    glm::ivec2 m_ScreenSize;
    bool m_TopDown;
    bool m_KeepsPixels = true;
    GpuHandle m_Next = 1;
    GpuHandle m_Target = 0;
    glm::ivec2 m_TargetSize{0};
    std::unordered_map<GpuHandle, TextureState> m_Textures;
    std::unordered_map<GpuHandle, std::string> m_Programs;
    std::unordered_map<GpuHandle, std::vector<Vertex>> m_Meshes;
    std::vector<uint8_t> m_Screen;
    std::vector<std::string> m_Groups;
};

}  // namespace Platform
