/*
 * Turns the draw list into one mesh and draws it batch by batch. Build moves each graphic's
 * vertices to the screen in m_Screen, clips triangles on the CPU and appends what is left to
 * frame-wide arrays, with m_Remap sharing vertices inside a graphic. Submit then loads those
 * arrays into the mesh with batch i as sub-mesh i, so it must follow Build and the batches must
 * not change in between. m_Failed outlives the frame, so a material that threw stays skipped.
 */
#include "platform/UI/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Core/Log.h"
#include "platform/Render/DrawSubmission.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Material.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Texture.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/UiDrawList.h"

namespace Platform {
namespace {

using Corner = UiRenderer::Corner;

// Linear blend of position, colour and texture coordinates together, so a cut corner looks just as
// that point did on the uncut edge; t = 0 gives a, t = 1 gives b.
Corner Mix(const Corner& a, const Corner& b, float t)
{
    return {a.Position + (b.Position - a.Position) * t, a.Color + (b.Color - a.Color) * t, a.Uv + (b.Uv - a.Uv) * t};
}

// Cuts a convex polygon by one edge of the clip rectangle: keeps what lies where
// `sign × (coordinate − limit)` is not negative.
int ClipEdge(const Corner* in, int count, Corner* out, int axis, float limit, float sign)
{
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        const float da = sign * (a.Position[axis] - limit);
        const float db = sign * (b.Position[axis] - limit);
        if (da >= 0)
            out[written++] = a;
        // The edge crosses the limit, so da and db differ and the division is defined. With limit
        // 100 and sign -1, x = 90 and x = 120 give 10 and -20, hence t = 1/3 and a new corner at x
        // = 100.
        if ((da >= 0) != (db >= 0))
            out[written++] = Mix(a, b, da / (da - db));
    }
    return written;
}

}  // namespace

void UiRenderer::Render(const UiDrawList& list, glm::vec2 screenSize, float now)
{
    Build(list, now);
    // The batches are built even without a device, so the counts still describe this frame.
    if (!m_Batches.empty() && IRenderDevice::HasCurrent())
        Submit(screenSize);
}

void UiRenderer::Build(const UiDrawList& list, float now)
{
    m_Positions.clear();
    m_Uvs.clear();
    m_Colors.clear();
    m_Batches.clear();

    for (const UiElement& element : list.Elements()) {
        Graphic& graphic = *element.Target;
        const Color tint = graphic.TintAt(now);
        const glm::vec4 factor(tint.R, tint.G, tint.B, tint.A * element.GroupAlpha);
        // Tested before GetMesh, so a fully faded graphic costs no mesh work.
        if (factor.a <= 0)
            continue;
        const UiRect clip = element.Clip;
        if (element.Clipped && (clip.Width <= 0 || clip.Height <= 0))
            continue;
        const UiMesh& mesh = graphic.GetMesh();
        if (mesh.Indices.empty())
            continue;

        // Screen positions and colours of the graphic's vertices.
        m_Screen.clear();
        glm::vec2 low(INFINITY), high(-INFINITY);
        for (const UiVertex& vertex : mesh.Vertices) {
            const glm::vec4 position = element.LocalToScreen * glm::vec4(vertex.Position, 0, 1);
            m_Screen.push_back({glm::vec2(position), vertex.Color * factor, vertex.Uv});
            low = glm::min(low, glm::vec2(position));
            high = glm::max(high, glm::vec2(position));
        }
        bool clipped = element.Clipped;
        if (clipped) {
            // Touching an edge counts as outside, since no area would be visible.
            if (high.x <= clip.X || high.y <= clip.Y || low.x >= clip.X + clip.Width || low.y >= clip.Y + clip.Height)
                continue;  // wholly outside its masks
            // A graphic wholly inside its masks drops the flag, which spares its triangles the
            // tests below.
            clipped = !(low.x >= clip.X && low.y >= clip.Y && high.x <= clip.X + clip.Width && high.y <= clip.Y + clip.Height);
        }
        // Vertices are added as the kept triangles use them.
        m_Remap.assign(m_Screen.size(), -1);
        // Returns the vertex's index in the frame arrays, adding it on first use. The slot is a
        // reference into m_Remap, so later triangles find the same index; if 8 vertices exist, the
        // first one used here becomes 8.
        auto use = [&](uint32_t index) {
            int& slot = m_Remap[index];
            if (slot < 0) {
                const Corner& corner = m_Screen[index];
                slot = static_cast<int>(m_Positions.size());
                m_Positions.emplace_back(corner.Position, 0);
                m_Uvs.push_back(corner.Uv);
                m_Colors.push_back(ToColor(corner.Color));
            }
            return slot;
        };

        for (const UiMeshPart& part : mesh.Parts) {
            std::shared_ptr<Material> material = part.DrawMaterial ? part.DrawMaterial : graphic.MaterialForRendering();
            // Only the last batch may be extended: joining an earlier one would draw this part
            // beneath graphics that come between. Materials A, B, A therefore make three batches.
            if (m_Batches.empty() || m_Batches.back().DrawMaterial != material ||
                m_Batches.back().MainTexture != part.MainTexture)
                m_Batches.push_back({material, part.MainTexture, {}});
            std::vector<int>& indices = m_Batches.back().Indices;
            // The end is capped to the indices present, and the loop needs three per step, so a
            // part of 7 indices draws two triangles and ignores the last index.
            const uint32_t end = std::min<uint32_t>(part.IndexStart + part.IndexCount, static_cast<uint32_t>(mesh.Indices.size()));
            for (uint32_t i = part.IndexStart; i + 2 < end; i += 3) {
                const uint32_t corners[3] = {mesh.Indices[i], mesh.Indices[i + 1], mesh.Indices[i + 2]};
                // Checked before any use, as these values index both m_Screen and m_Remap.
                if (corners[0] >= m_Screen.size() || corners[1] >= m_Screen.size() || corners[2] >= m_Screen.size())
                    continue;
                if (!clipped) {
                    indices.insert(indices.end(), {use(corners[0]), use(corners[1]), use(corners[2])});
                    continue;
                }
                const Corner& a = m_Screen[corners[0]];
                const Corner& b = m_Screen[corners[1]];
                const Corner& c = m_Screen[corners[2]];
                const glm::vec2 tlow = glm::min(a.Position, glm::min(b.Position, c.Position));
                const glm::vec2 thigh = glm::max(a.Position, glm::max(b.Position, c.Position));
                if (thigh.x <= clip.X || thigh.y <= clip.Y || tlow.x >= clip.X + clip.Width || tlow.y >= clip.Y + clip.Height)
                    continue;  // wholly outside
                if (tlow.x >= clip.X && tlow.y >= clip.Y && thigh.x <= clip.X + clip.Width && thigh.y <= clip.Y + clip.Height) {
                    indices.insert(indices.end(), {use(corners[0]), use(corners[1]), use(corners[2])});
                    continue;
                }
                // Cut the triangle to the rectangle; a triangle cut by four edges has at most seven corners.
                std::array<Corner, 8> first{a, b, c}, second;
                int count = 3;
                // The four cuts pass the polygon back and forth between the two buffers, because
                // ClipEdge cannot read and write the same one; the even number of cuts leaves the
                // result in first.
                count = ClipEdge(first.data(), count, second.data(), 0, clip.X, 1);
                count = ClipEdge(second.data(), count, first.data(), 0, clip.X + clip.Width, -1);
                count = ClipEdge(first.data(), count, second.data(), 1, clip.Y, 1);
                count = ClipEdge(second.data(), count, first.data(), 1, clip.Y + clip.Height, -1);
                // Fewer than three corners enclose no area.
                if (count < 3)
                    continue;
                // Cut corners belong to this triangle alone, so they bypass m_Remap and get fresh
                // vertices.
                const int start = static_cast<int>(m_Positions.size());
                for (int k = 0; k < count; ++k) {
                    m_Positions.emplace_back(first[k].Position, 0);
                    m_Uvs.push_back(first[k].Uv);
                    m_Colors.push_back(ToColor(first[k].Color));
                }
                // The polygon is convex, so a fan from its first corner covers it: five corners
                // give (0,1,2), (0,2,3) and (0,3,4).
                for (int k = 1; k + 1 < count; ++k)
                    indices.insert(indices.end(), {start, start + k, start + k + 1});
            }
        }
    }
    // A batch is opened before it is known whether any of its triangles survive clipping. Empty
    // ones go before Submit numbers the sub-meshes.
    std::erase_if(m_Batches, [](const Batch& batch) { return batch.Indices.empty(); });
}

void UiRenderer::Submit(glm::vec2 screenSize)
{
    static const int mainTex = PropertyToID("_MainTex");
    static const int objectToWorld = PropertyToID("_ObjectToWorld");

    m_Mesh.Clear();
    m_Mesh.Name = "UI";
    m_Mesh.SetVertices(m_Positions);
    m_Mesh.SetUVs(m_Uvs);
    m_Mesh.SetColors(m_Colors);
    for (size_t i = 0; i < m_Batches.size(); ++i)
        m_Mesh.SetTriangles(m_Batches[i].Indices, static_cast<int>(i));

    FrameUniforms frame;
    // Maps pixel (0, 0) to clip-space (-1, -1) and screenSize to (1, 1); the vertices' z of 0 lies
    // inside the depth range.
    frame.Projection = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y, -1.0f, 1.0f);
    frame.TargetSize = glm::ivec2(screenSize);
    const PropertySheet frameValues = frame.Sheet();

    IRenderDevice& device = IRenderDevice::Current();
    device.PushGroup("UI");
    RenderTexture::BindTarget(nullptr);
    for (size_t i = 0; i < m_Batches.size(); ++i) {
        const Batch& batch = m_Batches[i];
        if (m_Failed.count(batch.DrawMaterial))
            continue;
        PropertySheet objectValues;
        // Identity, because Build has already applied each graphic's matrix.
        objectValues.Set(objectToWorld, glm::mat4(1));
        // Left unset when null, so that the material's own texture applies.
        if (batch.MainTexture)
            objectValues.Set(mainTex, batch.MainTexture);
        DrawRequest request;
        request.TargetMesh = &m_Mesh;
        request.SubMesh = static_cast<int>(i);
        request.DrawMaterial = batch.DrawMaterial.get();
        request.Pass = -1;
        request.SkipManual = true;
        request.ObjectValues = &objectValues;
        request.FrameValues = &frameValues;
        request.Label = "UI";
        // Caught per batch, so one bad material neither stops the later batches nor skips
        // PopGroup.
        try {
            SubmitDraw(request);
        } catch (const std::exception& error) {
            m_Failed.insert(batch.DrawMaterial);
            Log::Error("UI material " + batch.DrawMaterial->Name + " cannot be drawn: " + error.what());
        }
    }
    device.PopGroup();
}

}  // namespace Platform
