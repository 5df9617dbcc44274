/*
 * Turns blits, command lists and single mesh draws into DrawRequests and hands them to SubmitDraw,
 * on the device that IRenderDevice::Current() returns. The blit overloads and the blit command
 * meet in DrawBlit, which keeps one quad for all of them. A command list is played by a
 * CommandRunner that lives for one call and carries the target, matrices and temporaries from one
 * command to the next, so the order of commands matters. Global properties and keywords set by a
 * list go straight to ShaderGlobals and stay set after it ends.
 */
#include "platform/Render/Graphics.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/DrawSubmission.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Material.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Renderer.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/RenderTexturePool.h"
#include "platform/Render/Shader.h"
#include "platform/Render/ShaderGlobals.h"
#include "platform/Render/Texture2D.h"

namespace Platform {
namespace {

// Read by DrawMeshNow only: blits and command lists use the matrices of their own FrameUniforms.
// Both stay identity until SetViewProjection is called, then keep the last values given.
glm::mat4 g_View{1};
glm::mat4 g_Projection{1};

// Built on first use, so the shader must be findable by the first plain copy. If the lookup
// throws, the static stays unset and the next call tries again.
const Material& CopyMaterial()
{
    static const Material material = [] {
        auto shader = Shader::Find("Hidden/Blit");
        if (!shader)
            throw std::runtime_error("The blit shader \"Hidden/Blit\" is missing");
        return Material(std::move(shader));
    }();
    return material;
}

// The static pointer keeps the texture alive, so the raw pointer returned here stays valid between
// draws.
const Texture* TransparentBlack()
{
    static const std::shared_ptr<Texture2D> texture = [] {
        auto made = std::make_shared<Texture2D>(1, 1);
        made->Name = "TransparentBlack";
        made->Apply();
        return made;
    }();
    return texture.get();
}

// A texture held for one immediate draw: shares no ownership.
std::shared_ptr<Texture> Borrow(const Texture* texture)
{
    // Aliasing an empty shared_ptr gives a non-null pointer with no reference count, so letting go
    // of it never deletes the texture. The caller must keep the texture alive until the draw is
    // submitted.
    return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(texture));
}

// Null stands for the screen, whose size is asked of the device on each call, so a resize shows in
// the next draw.
glm::ivec2 TargetSize(const RenderTexture* target)
{
    return target ? glm::ivec2(target->Width(), target->Height()) : IRenderDevice::Current().ScreenSize();
}

// Draws the shared quad with `source` as _MainTex. Only the target size is filled into the frame
// values, so matrices given to SetViewProjection have no effect here.
void DrawBlit(const Texture* source, RenderTexture* destination, const Material& material, int pass, glm::vec2 scale,
              glm::vec2 offset)
{
    static const int mainTex = PropertyToID("_MainTex");
    static const int objectToWorld = PropertyToID("_ObjectToWorld");
    // This has to come before the comparison with the destination: a null source and the null
    // screen would otherwise compare equal, and the copy branch would dereference the null
    // destination.
    if (!source)
        source = TransparentBlack();

    // Reading and writing one texture in one draw is undefined: go through a temporary copy.
    std::shared_ptr<RenderTexture> copy;
    if (source == destination) {
        copy = RenderTexturePool::Shared().Get(destination->Width(), destination->Height(), destination->Format());
        // The copy is taken unscaled, so scale and offset apply once, in the outer draw. The
        // recursion ends here because the pooled copy differs from the source.
        DrawBlit(source, copy.get(), CopyMaterial(), 0, {1, 1}, {0, 0});
        source = copy.get();
    }

    // Shared by all blits, with the scale and offset its UVs were last built for, so repeated
    // blits with equal values skip the rebuild. The nested copy above may change the UVs to 1 and
    // 0, which is why they are checked only after it.
    static Mesh quad;
    static glm::vec2 quadScale{0}, quadOffset{0};
    if (quad.Vertices().empty()) {
        quad.Name = "Blit";
        quad.SetVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
        quad.SetTriangles({0, 2, 1, 2, 3, 1});
    }
    if (scale != quadScale || offset != quadOffset) {
        // The order follows the vertices: bottom left, bottom right, top left, top right. Scale
        // (0.5, 0.5) with offset (0.25, 0.25) gives corners from (0.25, 0.25) to (0.75, 0.75), the
        // middle of the source.
        quad.SetUVs({offset, glm::vec2(scale.x, 0) + offset, glm::vec2(0, scale.y) + offset, scale + offset});
        quadScale = scale;
        quadOffset = offset;
    }

    // Bound after the nested copy, which binds its own target.
    RenderTexture::BindTarget(destination);
    PropertySheet objectValues;
    objectValues.Set(mainTex, Borrow(source));
    objectValues.Set(objectToWorld, glm::mat4(1));
    FrameUniforms frame;
    frame.TargetSize = TargetSize(destination);
    const PropertySheet frameValues = frame.Sheet();
    // The request only points at the mesh, material and sheets, so these locals must live until
    // SubmitDraw returns.
    DrawRequest request;
    request.TargetMesh = &quad;
    request.DrawMaterial = &material;
    request.Pass = pass;
    request.ObjectValues = &objectValues;
    request.FrameValues = &frameValues;
    request.Label = "Blit";
    SubmitDraw(request);
    // The copy goes back to the pool only after the draw that samples it has been submitted.
    if (copy)
        RenderTexturePool::Shared().Release(copy);
}

// Runs one command list with its own target, matrices and temporaries.
class CommandRunner {
public:
    explicit CommandRunner(const CommandBuffer& commands) : m_Commands(commands)
    {
        IRenderDevice::Current().PushGroup(commands.Name);
    }
    // Returns the temporaries the list did not release itself and closes the group opened by the
    // constructor. This also happens when a command throws and the exception unwinds through
    // ExecuteCommandBuffer.
    ~CommandRunner()
    {
        for (auto& [id, texture] : m_Temporaries)
            RenderTexturePool::Shared().Release(texture);
        IRenderDevice::Current().PopGroup();
    }

    void Run(const CommandBuffer::SetTarget& command)
    {
        m_Target = Target(command.Target);
        RenderTexture::BindTarget(m_Target);
    }
    void Run(const CommandBuffer::ClearTarget& command)
    {
        if (!command.ClearColor)
            return;
        RenderTexture::BindTarget(m_Target);
        const Color c = command.Value;
        // The colour is premultiplied by its alpha: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0,
        // 0.5).
        IRenderDevice::Current().Clear({c.R * c.A, c.G * c.A, c.B * c.A, c.A});
    }
    // A matrix the command does not carry keeps its earlier value, so view and projection can be
    // set separately.
    void Run(const CommandBuffer::SetMatrices& command)
    {
        if (command.HasView)
            m_Frame.View = command.View;
        if (command.HasProjection)
            m_Frame.Projection = command.Projection;
    }
    void Run(const CommandBuffer::DrawRendererCommand& command)
    {
        const Renderer* renderer = command.Target.Get();
        if (!renderer)
            return;
        // Binding again before each draw matters because releasing the current target changes
        // m_Target without touching the device.
        RenderTexture::BindTarget(m_Target);
        m_Frame.TargetSize = TargetSize(m_Target);
        renderer->Draw(m_Frame, command.DrawMaterial.get(), command.SubMesh, command.Pass, false);
    }
    void Run(const CommandBuffer::DrawMeshCommand& command)
    {
        static const int objectToWorld = PropertyToID("_ObjectToWorld");
        if (!command.TargetMesh || !command.DrawMaterial)
            return;
        RenderTexture::BindTarget(m_Target);
        m_Frame.TargetSize = TargetSize(m_Target);
        PropertySheet objectValues;
        objectValues.Set(objectToWorld, command.ObjectToWorld);
        const PropertySheet frameValues = m_Frame.Sheet();
        DrawRequest request;
        request.TargetMesh = command.TargetMesh.get();
        request.SubMesh = command.SubMesh;
        request.DrawMaterial = command.DrawMaterial.get();
        request.Pass = command.Pass;
        request.ObjectValues = &objectValues;
        request.FrameValues = &frameValues;
        request.BlockValues = &command.Block.Values();
        request.Label = command.TargetMesh->Name;
        SubmitDraw(request);
    }
    void Run(const CommandBuffer::BlitCommand& command)
    {
        const Texture* source = Source(command.Source);
        RenderTexture* destination = Target(command.Destination);
        const Material& material = command.DrawMaterial ? *command.DrawMaterial : CopyMaterial();
        // The command's pass number applies to its own material only; the copy material is always
        // drawn with pass 0.
        const int pass = command.DrawMaterial ? command.Pass : 0;
        DrawBlit(source, destination, material, pass, command.Scale, command.Offset);
        // A blit also moves the current target: later clears and draws in the list go to its
        // destination.
        m_Target = destination;
    }
    void Run(const CommandBuffer::GetTemporary& command)
    {
        auto texture = RenderTexturePool::Shared().Get(command.Width, command.Height, command.Format);
        // The pool is asked for size and format only, so the filter is set on each texture it
        // hands out.
        texture->SetFilterMode(command.Filter);
        // Asking again for an id in use replaces its texture. The old one is released after the
        // new one was obtained, and the map then holds only the new one.
        if (auto previous = m_Temporaries.find(command.Id); previous != m_Temporaries.end())
            RenderTexturePool::Shared().Release(previous->second);
        m_Temporaries[command.Id] = std::move(texture);
    }
    void Run(const CommandBuffer::ReleaseTemporary& command)
    {
        if (auto found = m_Temporaries.find(command.Id); found != m_Temporaries.end()) {
            // Falls back to the screen, so that later draws do not land in a texture the pool may
            // hand to someone else.
            if (m_Target == found->second.get())
                m_Target = nullptr;
            RenderTexturePool::Shared().Release(found->second);
            m_Temporaries.erase(found);
        }
    }
    void Run(const CommandBuffer::SetGlobal& command)
    {
        if (command.IsVector)
            ShaderGlobals::Properties().Set(command.Id, command.Vector);
        else
            ShaderGlobals::Properties().Set(command.Id, command.Number);
    }
    void Run(const CommandBuffer::SetGlobalTextureCommand& command)
    {
        if (command.Texture.GetTexture()) {
            ShaderGlobals::Properties().Set(command.Id, command.Texture.GetTexture());
            return;
        }
        Source(command.Texture);  // fails for the screen and for unknown temporaries
        // Looked up again because Source gives a raw pointer while the property needs a shared
        // one. An identifier with neither texture nor temporary finds nothing here and leaves the
        // global unchanged.
        if (auto found = m_Temporaries.find(command.Texture.TemporaryId()); found != m_Temporaries.end())
            ShaderGlobals::Properties().Set(command.Id, std::static_pointer_cast<Texture>(found->second));
    }
    void Run(const CommandBuffer::SetKeyword& command)
    {
        if (command.Enable)
            ShaderGlobals::EnableKeyword(command.Keyword);
        else
            ShaderGlobals::DisableKeyword(command.Keyword);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::logic_error("Command list " + m_Commands.Name + ": " + what);
    }

    // Resolves what a command reads from. Null means no texture was named, which DrawBlit turns
    // into transparent black; the screen and unknown temporaries throw.
    const Texture* Source(const RenderTargetIdentifier& id) const
    {
        if (id.IsScreen())
            Fail("the screen cannot be a source; capture it into a render texture first");
        if (id.GetTexture())
            return id.GetTexture().get();
        if (id.TemporaryId() < 0)
            return nullptr;
        auto found = m_Temporaries.find(id.TemporaryId());
        if (found == m_Temporaries.end())
            Fail("no temporary texture " + PropertyName(id.TemporaryId()));
        return found->second.get();
    }

    // Resolves what a command draws into; here null means the screen. A missing texture fails the
    // cast just as one of another kind does, so both throw instead of drawing to the screen by
    // accident.
    RenderTexture* Target(const RenderTargetIdentifier& id) const
    {
        if (id.IsScreen())
            return nullptr;
        if (id.TemporaryId() >= 0) {
            auto found = m_Temporaries.find(id.TemporaryId());
            if (found == m_Temporaries.end())
                Fail("no temporary texture " + PropertyName(id.TemporaryId()));
            return found->second.get();
        }
        auto* target = dynamic_cast<RenderTexture*>(id.GetTexture().get());
        if (!target)
            Fail("only a render texture can be drawn into");
        return target;
    }

    const CommandBuffer& m_Commands;
    // Null is the screen, so a list that sets no target draws there, whatever
    // RenderTexture::Active() is.
    RenderTexture* m_Target = nullptr;
    FrameUniforms m_Frame;
    // Keyed by property id, which lets error messages name the temporary. An entry stays out of
    // the pool until it is released, replaced or the runner ends.
    std::map<int, std::shared_ptr<RenderTexture>> m_Temporaries;
};

}  // namespace

void Graphics::Blit(const Texture* source, RenderTexture* destination)
{
    DrawBlit(source, destination, CopyMaterial(), 0, {1, 1}, {0, 0});
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, glm::vec2 scale, glm::vec2 offset)
{
    DrawBlit(source, destination, CopyMaterial(), 0, scale, offset);
}

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material& material, int pass)
{
    DrawBlit(source, destination, material, pass, {1, 1}, {0, 0});
}

// Commands run in stored order, each going to the Run overload for its type. If one throws, the
// rest are skipped, while draws and global changes already made remain.
void Graphics::ExecuteCommandBuffer(const CommandBuffer& commands)
{
    CommandRunner runner(commands);
    for (const auto& command : commands.Commands())
        std::visit([&](const auto& each) { runner.Run(each); }, command);
}

void Graphics::SetViewProjection(const glm::mat4& view, const glm::mat4& projection)
{
    g_View = view;
    g_Projection = projection;
}

// Uses the matrices last given to SetViewProjection and the target active at the time of the call.
// A null block simply adds no block values.
void Graphics::DrawMeshNow(const Mesh& mesh, const glm::mat4& objectToWorld, const Material& material, int pass,
                           const MaterialPropertyBlock* block)
{
    static const int objectToWorldId = PropertyToID("_ObjectToWorld");
    RenderTexture* target = RenderTexture::Active();
    RenderTexture::BindTarget(target);
    PropertySheet objectValues;
    objectValues.Set(objectToWorldId, objectToWorld);
    FrameUniforms frame;
    frame.View = g_View;
    frame.Projection = g_Projection;
    frame.TargetSize = TargetSize(target);
    const PropertySheet frameValues = frame.Sheet();
    DrawRequest request;
    request.TargetMesh = &mesh;
    request.DrawMaterial = &material;
    request.Pass = pass;
    request.ObjectValues = &objectValues;
    request.FrameValues = &frameValues;
    request.BlockValues = block ? &block->Values() : nullptr;
    request.Label = mesh.Name;
    SubmitDraw(request);
}

bool Graphics::TexcoordsStartAtTop()
{
    return IRenderDevice::Current().TexcoordsStartAtTop();
}

}  // namespace Platform
