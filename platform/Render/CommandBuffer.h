#pragma once
// A list of rendering commands recorded now and run later, all at once, by
// Graphics::ExecuteCommandBuffer. It holds what it draws (textures, materials, meshes) until it
// is cleared; renderers are held weakly and skipped once destroyed. Running a list changes
// global shader values and keywords as its commands say, and leaves the active render target
// as it found it; temporary textures it took and did not release are released at its end.

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Object.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/RenderTypes.h"
#include "platform/Render/Texture.h"

namespace Platform {

class Material;
class Mesh;
class Renderer;

/// A texture of a command: a texture object, a temporary texture of the list by identifier, or the screen.
class RenderTargetIdentifier {
public:
    /// A texture (a blit source may be any texture; a target must be a render texture).
    template <class T>
        requires std::is_convertible_v<T*, Texture*>
    RenderTargetIdentifier(std::shared_ptr<T> texture) : m_Texture(std::move(texture))
    {
    }
    /// The list's temporary texture under a property identifier (GetTemporaryRT).
    RenderTargetIdentifier(int temporaryId) : m_TemporaryId(temporaryId) {}
    /// The screen.
    static RenderTargetIdentifier Screen();

    /// The texture, when it names one.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// The temporary identifier, or -1.
    int TemporaryId() const { return m_TemporaryId; }
    /// True for the screen.
    bool IsScreen() const { return m_Screen; }

private:
    RenderTargetIdentifier() = default;
    std::shared_ptr<Texture> m_Texture;
    int m_TemporaryId = -1;
    bool m_Screen = false;
};

class CommandBuffer {
public:
    /// An empty list; the name shows in recordings and messages.
    explicit CommandBuffer(std::string name = {}) : Name(std::move(name)) {}

    /// Removes every command.
    void Clear() { m_Commands.clear(); }
    /// Number of commands.
    size_t Size() const { return m_Commands.size(); }

    /// Draws into `target` from here on, viewport over all of it.
    void SetRenderTarget(RenderTargetIdentifier target);
    /// Clears the current target's colour to `color` (straight alpha); there is no depth buffer,
    /// so `clearDepth` only says what the caller meant.
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
    /// Sets the view matrix of later draws.
    void SetViewMatrix(const glm::mat4& view);
    /// Sets the projection matrix of later draws.
    void SetProjectionMatrix(const glm::mat4& projection);
    /// Sets both matrices.
    void SetViewProjectionMatrices(const glm::mat4& view, const glm::mat4& projection);
    /// Draws a renderer's sub-mesh with `material` (null: its shared material) and `pass` (-1: every pass).
    void DrawRenderer(Renderer* renderer, std::shared_ptr<Material> material, int subMesh = 0, int pass = -1);
    /// Draws a mesh with a transform, a material pass (-1: every pass) and optional block values.
    void DrawMesh(std::shared_ptr<Mesh> mesh, const glm::mat4& objectToWorld, std::shared_ptr<Material> material,
                  int subMesh = 0, int pass = -1, const MaterialPropertyBlock* block = nullptr);
    /// Copies `source` into `destination`, stretched; the current target becomes `destination`.
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination);
    /// Draws `source` (as _MainTex) into `destination` through a material pass (-1: every pass).
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, std::shared_ptr<Material> material,
              int pass = -1);
    /// Copies `source` into `destination` reading coordinates uv × scale + offset.
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, glm::vec2 scale, glm::vec2 offset);
    /// Takes a temporary texture from the pool under a property identifier.
    void GetTemporaryRT(int id, int width, int height, FilterMode filter = FilterMode::Bilinear,
                        TextureFormat format = TextureFormat::RGBA32);
    /// Gives a temporary texture of the list back to the pool.
    void ReleaseTemporaryRT(int id);
    /// Sets a global float.
    void SetGlobalFloat(int id, float value);
    /// Sets a global vector.
    void SetGlobalVector(int id, glm::vec4 value);
    /// Sets a global texture.
    void SetGlobalTexture(int id, RenderTargetIdentifier texture);
    /// Enables a global keyword.
    void EnableShaderKeyword(std::string keyword);
    /// Disables a global keyword.
    void DisableShaderKeyword(std::string keyword);

    /// The list's name.
    std::string Name;

    // The recorded commands, as Graphics::ExecuteCommandBuffer runs them.
    struct SetTarget {
        RenderTargetIdentifier Target;
    };
    struct ClearTarget {
        bool ClearColor;
        Color Value;
    };
    struct SetMatrices {
        bool HasView;
        glm::mat4 View;
        bool HasProjection;
        glm::mat4 Projection;
    };
    struct DrawRendererCommand {
        Ref<Renderer> Target;
        std::shared_ptr<Material> DrawMaterial;
        int SubMesh;
        int Pass;
    };
    struct DrawMeshCommand {
        std::shared_ptr<Mesh> TargetMesh;
        glm::mat4 ObjectToWorld;
        std::shared_ptr<Material> DrawMaterial;
        int SubMesh;
        int Pass;
        MaterialPropertyBlock Block;
    };
    struct BlitCommand {
        RenderTargetIdentifier Source;
        RenderTargetIdentifier Destination;
        std::shared_ptr<Material> DrawMaterial;  // null: plain copy
        int Pass;
        glm::vec2 Scale;
        glm::vec2 Offset;
    };
    struct GetTemporary {
        int Id;
        int Width;
        int Height;
        FilterMode Filter;
        TextureFormat Format;
    };
    struct ReleaseTemporary {
        int Id;
    };
    struct SetGlobal {
        int Id;
        float Number;
        glm::vec4 Vector;
        bool IsVector;
    };
    struct SetGlobalTextureCommand {
        int Id;
        RenderTargetIdentifier Texture;
    };
    struct SetKeyword {
        std::string Keyword;
        bool Enable;
    };
    using Command = std::variant<SetTarget, ClearTarget, SetMatrices, DrawRendererCommand, DrawMeshCommand, BlitCommand,
                                 GetTemporary, ReleaseTemporary, SetGlobal, SetGlobalTextureCommand, SetKeyword>;
    /// The commands in recording order.
    const std::vector<Command>& Commands() const { return m_Commands; }

private:
    std::vector<Command> m_Commands;
};

}  // namespace Platform
