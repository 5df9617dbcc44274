#include "platform/Render/Camera.h"

#include <algorithm>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Transform.h"
#include "platform/Render/DrawSubmission.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Renderer.h"
#include "platform/Render/SortingLayer.h"

namespace Platform {
namespace {

std::vector<Camera*>& Registry()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

uint64_t g_NextSerial = 1;

}  // namespace

Camera::Camera() : m_Serial(g_NextSerial++)
{
    Registry().push_back(this);
}

Camera::~Camera()
{
    std::erase(Registry(), this);
}

float Camera::Aspect() const
{
    if (m_AspectSet)
        return m_Aspect;
    const glm::ivec2 size = PixelSize();
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

void Camera::SetAspect(float aspect)
{
    m_Aspect = aspect;
    m_AspectSet = true;
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> target)
{
    m_Target = std::move(target);
    ResetAspect();
}

glm::ivec2 Camera::PixelSize() const
{
    if (m_Target)
        return {m_Target->Width(), m_Target->Height()};
    return IRenderDevice::HasCurrent() ? IRenderDevice::Current().ScreenSize() : glm::ivec2(0);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), Aspect(), m_Near, m_Far);
}

glm::mat4 Camera::WorldToCameraMatrix() const
{
    return GetTransform().WorldToLocalMatrix();
}

std::vector<const Renderer*> Camera::VisibleRenderers() const
{
    struct Entry {
        const Renderer* Target;
        int LayerValue;
        float Depth;
    };
    const glm::mat4 view = WorldToCameraMatrix();
    World* world = &GetGameObject().GetWorld();
    std::vector<Entry> entries;
    for (const Renderer* renderer : Renderer::All()) {
        if (!renderer->IsAlive() || !renderer->IsActiveAndEnabled() || &renderer->GetGameObject().GetWorld() != world)
            continue;
        if (!(m_CullingMask & (1u << renderer->GetGameObject().Layer())))
            continue;
        if (!renderer->SharedMaterial() || !renderer->GetMesh())
            continue;
        const glm::vec4 center = view * glm::vec4(renderer->SortCenter(), 1.0f);
        entries.push_back({renderer, SortingLayer::GetLayerValueFromID(renderer->SortingLayerID()), center.z});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.LayerValue != b.LayerValue)
            return a.LayerValue < b.LayerValue;
        if (a.Target->SortingOrder() != b.Target->SortingOrder())
            return a.Target->SortingOrder() < b.Target->SortingOrder();
        if (a.Depth != b.Depth)
            return a.Depth > b.Depth;  // farther first
        return a.Target->Serial() < b.Target->Serial();
    });
    std::vector<const Renderer*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries)
        order.push_back(entry.Target);
    return order;
}

void Camera::Render() const
{
    IRenderDevice& device = IRenderDevice::Current();
    device.PushGroup("Camera " + GetGameObject().Name());
    RenderTexture::BindTarget(m_Target.get());
    if (m_ClearFlags == CameraClearFlags::SolidColor) {
        const Color c = m_Background;
        device.Clear({c.R * c.A, c.G * c.A, c.B * c.A, c.A});
    }
    FrameUniforms frame;
    frame.View = WorldToCameraMatrix();
    frame.Projection = ProjectionMatrix();
    frame.TargetSize = PixelSize();
    for (const Renderer* renderer : VisibleRenderers()) {
        try {
            const int subMeshes = std::max(1, renderer->GetMesh()->SubMeshCount());
            for (int subMesh = 0; subMesh < subMeshes; ++subMesh)
                renderer->Draw(frame, nullptr, subMesh, -1, true);
        } catch (const std::exception& error) {
            Log::Error("Drawing " + renderer->GetGameObject().Name() + " failed: " + error.what());
        }
    }
    device.PopGroup();
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras;
    for (Camera* camera : Registry())
        if (camera->IsAlive() && camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->m_Depth != b->m_Depth)
            return a->m_Depth < b->m_Depth;
        return a->m_Serial < b->m_Serial;
    });
    return cameras;
}

void Camera::RenderAll()
{
    for (Camera* camera : AllCameras()) {
        try {
            camera->Render();
        } catch (const std::exception& error) {
            Log::Error("Camera " + camera->GetGameObject().Name() + " failed: " + error.what());
        }
    }
}

}  // namespace Platform
