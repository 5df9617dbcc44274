/*
 * Keeps a process-wide list of live renderers and turns one renderer into a draw request.
 * Construction adds the object to the list and gives it the next serial; destruction removes it,
 * so the list holds no pointer to a destroyed renderer. Draw collects the object's, the frame's
 * and the block's values and hands them to SubmitDraw.
 */
#include "platform/Render/Renderer.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Render/DrawSubmission.h"
#include "platform/Render/Material.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/SortingLayer.h"

namespace Platform {
namespace {

std::vector<Renderer*>& Registry()
{
    static std::vector<Renderer*> renderers;
    return renderers;
}

uint64_t g_NextSerial = 1;

}  // namespace

Renderer::Renderer() : m_Serial(g_NextSerial++)
{
    Registry().push_back(this);
}

Renderer::~Renderer()
{
    std::erase(Registry(), this);
}

const std::vector<Renderer*>& Renderer::All()
{
    return Registry();
}

std::string Renderer::SortingLayerName() const
{
    return std::string(SortingLayer::IDToName(m_SortingLayerId));
}

void Renderer::SetSortingLayerName(std::string_view name)
{
    m_SortingLayerId = SortingLayer::NameToID(name);
}

glm::vec3 Renderer::SortCenter() const
{
    const Mesh* mesh = GetMesh();
    // Without a mesh the local centre is the origin, so the result is the object's own position.
    const glm::vec3 local = mesh ? mesh->GetBounds().Center : glm::vec3(0);
    return GetTransform().TransformPoint(local);
}

void Renderer::Draw(const FrameUniforms& frame, const Material* material, int subMesh, int pass, bool skipManual) const
{
    static const int objectToWorld = PropertyToID("_ObjectToWorld");
    const Material* drawMaterial = material ? material : m_Material.get();
    const Mesh* mesh = GetMesh();
    if (!drawMaterial || !mesh)
        return;
    PropertySheet objectValues;
    objectValues.Set(objectToWorld, GetTransform().LocalToWorldMatrix());
    // Runs after the matrix is set, so an override that sets the same identifier replaces it.
    AddObjectValues(objectValues);
    // Must be a named local: the request holds its address until SubmitDraw returns.
    const PropertySheet frameValues = frame.Sheet();
    DrawRequest request;
    request.TargetMesh = mesh;
    request.SubMesh = subMesh;
    request.DrawMaterial = drawMaterial;
    request.Pass = pass;
    request.SkipManual = skipManual;
    request.ObjectValues = &objectValues;
    request.FrameValues = &frameValues;
    request.BlockValues = &m_Block.Values();
    request.Label = GetGameObject().Name();
    SubmitDraw(request);
}

}  // namespace Platform
