/*
 * Decides what a perspective camera sees and in what order it is painted, then runs the drawing
 * camera by camera. RenderAll takes the sorted list from AllCameras, asks each camera's filter and
 * calls Render, which binds the target, draws what VisibleRenderers returns and then runs the
 * attached command lists. Cameras enter a shared registry on construction and leave it on
 * destruction. Render needs a current render device.
 */
#include "platform/Render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Log.h"
#include "platform/Core/Transform.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/DrawSubmission.h"
#include "platform/Render/Graphics.h"
#include "platform/Render/IRenderDevice.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Renderer.h"
#include "platform/Render/SortingLayer.h"

namespace Platform {
namespace {

std::vector<Camera*>& Registry()
{
    // Built on first use, so a camera constructed during static initialisation still finds a live
    // list.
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
    // A 1920 by 1080 target gives about 1.78; a height of 0, as PixelSize reports without a
    // device, gives 1 instead of a division by zero.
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
    // An aspect fixed by SetAspect is dropped here even when the same texture is set again.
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
    // A field of view of 0 (a script may set one) would divide by zero: the nearest usable angle.
    constexpr float c_MinFieldOfView = 0.01f, c_MaxFieldOfView = 179.0f;
    // 0 is projected as 0.01 and 200 as 179; NaN would pass through clamp unchanged, so non-finite
    // angles become 60.
    const float fieldOfView = std::isfinite(m_FieldOfView) ? std::clamp(m_FieldOfView, c_MinFieldOfView, c_MaxFieldOfView) : 60.0f;
    const float aspect = Aspect() > 0 ? Aspect() : 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, m_Near, m_Far);
}

namespace {

// True when the renderer's bounds lie wholly outside one plane of the view volume.
bool OutsideView(const Renderer& renderer, const glm::mat4& viewProjection)
{
    const Mesh* mesh = renderer.GetMesh();
    const Bounds bounds = mesh->GetBounds();
    const glm::mat4 toClip = viewProjection * renderer.GetTransform().LocalToWorldMatrix();
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the index pick the signs: corner 5, binary 101, is (+1, -1, +1),
        // so 0 to 7 visits all eight corners of the box.
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        const glm::vec4 p = toClip * glm::vec4(bounds.Center + sign * bounds.Extents, 1.0f);
        // Compared with w before any division, which keeps the test right for corners behind the
        // camera, where w is negative.
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    // Only a plane with all eight corners beyond it proves the box invisible. A box whose corners
    // fail different planes is kept, which may draw an unseen mesh but does not lose a visible
    // one.
    for (int plane : outside)
        if (plane == 8)
            return true;
    return false;
}

}  // namespace

void Camera::AddCommandBuffer(std::shared_ptr<CommandBuffer> commands)
{
    // Null is dropped here so that Render can dereference each entry. Adding one list twice runs
    // it twice, and RemoveCommandBuffer takes out both entries.
    if (commands)
        m_AfterDraw.push_back(std::move(commands));
}

void Camera::RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& commands)
{
    std::erase(m_AfterDraw, commands);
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
    const glm::mat4 viewProjection = ProjectionMatrix() * view;
    World* world = &GetGameObject().GetWorld();
    std::vector<Entry> entries;
    for (const Renderer* renderer : Renderer::All()) {
        if (!renderer->IsAlive() || !renderer->IsActiveAndEnabled() || &renderer->GetGameObject().GetWorld() != world)
            continue;
        if (!(m_CullingMask & (1u << renderer->GetGameObject().Layer())))
            continue;
        if (!renderer->SharedMaterial() || !renderer->GetMesh())
            continue;
        if (OutsideView(*renderer, viewProjection))
            continue;
        // By distance from the camera, not depth along its axis: of two quads side by side in one
        // plane, the one the camera stands in front of is drawn over the other.
        const glm::vec4 center = view * glm::vec4(renderer->SortCenter(), 1.0f);
        // Two quads centred at view positions (0, 0, 10) and (3, 0, 10) are 10 and about 10.44
        // away, so the second is drawn first.
        entries.push_back({renderer, SortingLayer::GetLayerValueFromID(renderer->SortingLayerID()),
                           glm::length(glm::vec3(center))});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.LayerValue != b.LayerValue)
            return a.LayerValue < b.LayerValue;
        if (a.Target->SortingOrder() != b.Target->SortingOrder())
            return a.Target->SortingOrder() < b.Target->SortingOrder();
        if (a.Depth != b.Depth)
            return a.Depth > b.Depth;  // farther first
        // The serial settles full ties, so the order does not flicker between frames although
        // std::sort is not stable.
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
        // Turns straight alpha into premultiplied: (1, 0.5, 0, 0.5) is cleared as (0.5, 0.25, 0,
        // 0.5).
        device.Clear({c.R * c.A, c.G * c.A, c.B * c.A, c.A});
    }
    FrameUniforms frame;
    frame.View = WorldToCameraMatrix();
    frame.Projection = ProjectionMatrix();
    frame.TargetSize = PixelSize();
    for (const Renderer* renderer : VisibleRenderers()) {
        // A failure costs this renderer its remaining sub-meshes, and the next renderers are still
        // drawn.
        try {
            const int subMeshes = std::max(1, renderer->GetMesh()->SubMeshCount());
            for (int subMesh = 0; subMesh < subMeshes; ++subMesh)
                renderer->Draw(frame, nullptr, subMesh, -1, true);
        } catch (const std::exception& error) {
            Log::Error("Drawing " + renderer->GetGameObject().Name() + " failed: " + error.what());
        }
    }
    for (const auto& commands : m_AfterDraw) {
        try {
            Graphics::ExecuteCommandBuffer(*commands);
        } catch (const std::exception& error) {
            Log::Error("Camera " + GetGameObject().Name() + " overlay " + commands->Name + " failed: " + error.what());
        }
    }
    device.PopGroup();
}

std::vector<Camera*> Camera::AllCameras()
{
    // The result is a copy, so a camera created while RenderAll walks it does not disturb the
    // loop.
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
            // The filter is asked only here, so a direct call to Render draws regardless. An empty
            // filter means draw.
            if (camera->m_RenderFilter && !camera->m_RenderFilter())
                continue;
            camera->Render();
        } catch (const std::exception& error) {
            Log::Error("Camera " + camera->GetGameObject().Name() + " failed: " + error.what());
        }
    }
}

}  // namespace Platform
