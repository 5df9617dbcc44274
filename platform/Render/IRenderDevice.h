#pragma once
// The render device: the one seam between the rendering layer and a graphics back end.
// Back ends: GlRenderDevice (OpenGL 3.3 core / OpenGL ES 3.0 through libepoxy) and
// RecordingRenderDevice (no GPU; records every call, for logic tests). A back end supplies:
//   - textures: create, upload level 0 (rows bottom-up, premultiplied), sampler state, mipmaps;
//   - programs compiled from a vertex and a fragment source, uniforms found by name;
//   - meshes of `Vertex` with 32-bit triangle indices;
//   - a render target (a render texture or the screen) that is cleared, drawn into and read back;
//   - a copy of the screen into a texture, and whether texture coordinates start at the top.
// Objects above it (Texture2D, RenderTexture, Shader, Mesh) make their device objects lazily on
// the device that is current when they are used, and remember its Generation().

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Render/RenderTypes.h"
#include "platform/Render/ShaderProperty.h"

namespace Platform {

/// The vertex and fragment sources of one shader pass variant, complete with their prelude.
struct ProgramSource {
    std::string Name;  // "Kalm#3 GAMMA_CORRECTION", for messages
    std::string Vertex;
    std::string Fragment;
};

/// One draw of a mesh range with a program into the current render target.
struct DrawCall {
    GpuHandle Program = 0;
    GpuHandle Mesh = 0;
    int IndexStart = 0;
    int IndexCount = 0;
    BlendState Blend;
    /// Uniform values by property identifier; a sampler without a texture reads opaque white,
    /// "<texture>_ST" defaults to (1, 1, 0, 0), "<texture>_TexelSize" is (1/w, 1/h, w, h) of the
    /// bound texture, or zero when none is bound.
    const PropertyLookup* Properties = nullptr;

    // What is drawn, for recordings and messages.
    std::string_view ShaderName;
    int Pass = 0;
    std::string_view Keywords;  // the variant's keywords, space-separated
    std::string_view Label;     // the renderer's object name, or "Blit"
};

class IRenderDevice {
public:
    IRenderDevice();
    /// A device that is current stops being current.
    virtual ~IRenderDevice();
    IRenderDevice(const IRenderDevice&) = delete;
    IRenderDevice& operator=(const IRenderDevice&) = delete;

    /// The device the rendering layer uses; throws std::logic_error when there is none.
    static IRenderDevice& Current();
    /// True while a device is current.
    static bool HasCurrent();
    /// Makes `device` (or none) the current one.
    static void SetCurrent(IRenderDevice* device);

    /// Unique per device object for the whole run: objects test it to know their handles are still good.
    uint64_t Generation() const { return m_Generation; }

    /// "OpenGL 3.3 core", "Recording", ...
    virtual std::string_view Name() const = 0;
    /// True when texture coordinate v = 0 is the top row of a render target (false on GL).
    virtual bool TexcoordsStartAtTop() const = 0;
    /// Size of the screen (the default framebuffer) in pixels.
    virtual glm::ivec2 ScreenSize() const = 0;

    /// Makes storage for a texture (contents undefined).
    virtual GpuHandle CreateTexture(const TextureDesc& desc) = 0;
    /// Frees a texture; 0 is ignored.
    virtual void DestroyTexture(GpuHandle texture) = 0;
    /// Replaces level 0: `pixels` holds desc.Height rows of desc.Width pixels, bottom row first, tightly packed.
    virtual void UploadTexture(GpuHandle texture, const TextureDesc& desc, std::span<const uint8_t> pixels) = 0;
    /// Sets filtering and addressing.
    virtual void SetSampler(GpuHandle texture, const SamplerState& sampler, bool hasMipmaps) = 0;
    /// Rebuilds the mipmap levels from level 0.
    virtual void GenerateMipmaps(GpuHandle texture) = 0;

    /// Compiles and links a program; throws std::runtime_error with the compiler's log on failure.
    virtual GpuHandle CreateProgram(const ProgramSource& source) = 0;
    /// Frees a program; 0 is ignored.
    virtual void DestroyProgram(GpuHandle program) = 0;

    /// Makes an empty mesh.
    virtual GpuHandle CreateMesh() = 0;
    /// Replaces a mesh's vertices and triangle indices.
    virtual void UploadMesh(GpuHandle mesh, std::span<const Vertex> vertices, std::span<const uint32_t> indices) = 0;
    /// Frees a mesh; 0 is ignored.
    virtual void DestroyMesh(GpuHandle mesh) = 0;

    /// Draws into `texture` (a render-target texture of `size`), or into the screen for 0; the
    /// viewport covers the whole target.
    virtual void SetRenderTarget(GpuHandle texture, glm::ivec2 size) = 0;
    /// Clears the current target's colour to `color` (premultiplied); there is no depth buffer.
    virtual void Clear(const glm::vec4& color) = 0;
    /// Draws into the current target.
    virtual void Draw(const DrawCall& call) = 0;
    /// Reads a rectangle of the current target as 8-bit RGBA, bottom row first, into `rgba`
    /// (rect.Width × rect.Height × 4 bytes).
    virtual void ReadPixels(const RectInt& rect, std::span<uint8_t> rgba) = 0;
    /// Copies the whole screen into `texture` (a render target of `size`), scaled to fit.
    virtual void CopyScreenToTexture(GpuHandle texture, glm::ivec2 size) = 0;

    /// Opens a named group of calls (a command list), for recordings and debuggers.
    virtual void PushGroup(std::string_view name) = 0;
    /// Closes the innermost group.
    virtual void PopGroup() = 0;

private:
    uint64_t m_Generation;
};

}  // namespace Platform
