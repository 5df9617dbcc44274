/*
 * Turns a mesh and a material into device draws, one per shader pass. FrameUniforms::Sheet packs
 * the frame's matrices and target size as shader properties; SubmitDraw layers such sheets, picks
 * the shader variant from the enabled keywords and issues the passes in order. The render target
 * must already be bound, since nothing here sets one.
 */
#include "platform/Render/DrawSubmission.h"

#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Material.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Shader.h"
#include "platform/Render/ShaderGlobals.h"

namespace Platform {

PropertySheet FrameUniforms::Sheet() const
{
    static const int view = PropertyToID("_MatrixV");
    static const int projection = PropertyToID("_MatrixP");
    static const int viewProjection = PropertyToID("_MatrixVP");
    static const int screen = PropertyToID("_ScreenParams");
    PropertySheet sheet;
    sheet.Set(view, View);
    sheet.Set(projection, Projection);
    sheet.Set(viewProjection, Projection * View);
    const glm::vec2 size(TargetSize);
    // A 1920 by 1080 target gives (1920, 1080, 1/1920, 1/1080), so shaders can turn pixels into 0
    // to 1 coordinates by multiplying.
    sheet.Set(screen, glm::vec4(size, 1.0f / size.x, 1.0f / size.y));
    return sheet;
}

void SubmitDraw(const DrawRequest& request)
{
    if (!request.TargetMesh || !request.DrawMaterial)
        return;
    const Material& material = *request.DrawMaterial;
    const Shader& shader = *material.GetShader();
    const auto [start, count] = request.TargetMesh->SubMeshRange(request.SubMesh);
    if (count == 0)
        return;
    PropertyLookup lookup;
    // The push order is the precedence, highest first: object values win over frame, block,
    // material and global ones.
    lookup.Push(request.ObjectValues);
    lookup.Push(request.FrameValues);
    lookup.Push(request.BlockValues);
    lookup.Push(&material.Values());
    lookup.Push(&ShaderGlobals::Properties());
    const uint32_t variant = shader.VariantOf(material.EnabledKeywords());
    const std::string keywords = shader.VariantName(variant);
    IRenderDevice& device = IRenderDevice::Current();
    const GpuHandle mesh = request.TargetMesh->NativeHandle();

    const int first = request.Pass < 0 ? 0 : request.Pass;
    const int last = request.Pass < 0 ? shader.PassCount() - 1 : request.Pass;
    for (int pass = first; pass <= last; ++pass) {
        // A pass asked for by number is drawn even when it is manual.
        if (request.Pass < 0 && request.SkipManual && shader.Pass(pass).Manual)
            continue;
        DrawCall call;
        call.Program = shader.Program(pass, variant);
        call.Mesh = mesh;
        call.IndexStart = start;
        call.IndexCount = count;
        call.Blend = shader.Blend(pass, lookup);
        // Points at a local, so it is valid only during the Draw call below.
        call.Properties = &lookup;
        call.ShaderName = shader.Name();
        call.Pass = pass;
        call.Keywords = keywords;
        call.Label = request.Label;
        device.Draw(call);
    }
}

}  // namespace Platform
