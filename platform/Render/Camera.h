#pragma once
// A perspective camera. Each frame (in the stage-render phase) every active, enabled camera,
// lowest Depth first, clears its target and draws the renderers whose object layer is in its
// culling mask: by sorting layer, then order in layer, then farthest from the camera first (there
// is no depth buffer). Passes marked "#manual" are skipped. View space is left-handed: the camera looks
// along its +z.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Component.h"

namespace Platform {

class CommandBuffer;
class RenderTexture;
class Renderer;

enum class CameraClearFlags {
    SolidColor,  // clear to BackgroundColor first
    Nothing,     // draw over what the target holds
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Vertical field of view in degrees (60 by default).
    float FieldOfView() const { return m_FieldOfView; }
    /// Sets the vertical field of view in degrees.
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    /// Width over height: the value set, or the target's own until one is set.
    float Aspect() const;
    /// Fixes the aspect ratio.
    void SetAspect(float aspect);
    /// Returns to the target's aspect ratio (also happens when the target changes).
    void ResetAspect() { m_AspectSet = false; }
    /// Near clipping distance (0.3 by default).
    float NearClipPlane() const { return m_Near; }
    /// Sets the near clipping distance.
    void SetNearClipPlane(float distance) { m_Near = distance; }
    /// Far clipping distance (1000 by default).
    float FarClipPlane() const { return m_Far; }
    /// Sets the far clipping distance.
    void SetFarClipPlane(float distance) { m_Far = distance; }

    /// Object layers drawn: bit n for layer n (all by default).
    uint32_t CullingMask() const { return m_CullingMask; }
    /// Sets the object layers drawn.
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    /// The render texture drawn into; null draws into the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Target; }
    /// Sets the target and resets the aspect ratio to the new target's.
    void SetTargetTexture(std::shared_ptr<RenderTexture> target);
    /// Order among cameras: lower is rendered first.
    float Depth() const { return m_Depth; }
    /// Sets the order among cameras.
    void SetDepth(float depth) { m_Depth = depth; }
    /// What happens to the target before drawing.
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    /// Sets what happens to the target before drawing.
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    /// The clearing colour (straight alpha; transparent black by default).
    Color BackgroundColor() const { return m_Background; }
    /// Sets the clearing colour.
    void SetBackgroundColor(Color color) { m_Background = color; }

    /// Size in pixels of the target (the screen without a target texture).
    glm::ivec2 PixelSize() const;
    /// The projection matrix (clip z from -1 at the near plane to 1 at the far plane). A field of
    /// view outside (0, 180) degrees is kept as set but projected as the nearest usable angle.
    glm::mat4 ProjectionMatrix() const;
    /// View space from world space: the inverse of the camera's transform.
    glm::mat4 WorldToCameraMatrix() const;

    /// The renderers this camera draws, in drawing order: those wholly outside its view are left out.
    std::vector<const Renderer*> VisibleRenderers() const;
    /// Adds a command list run into the target after the renderers (overlays drawn by this camera alone).
    void AddCommandBuffer(std::shared_ptr<CommandBuffer> commands);
    /// Removes a command list added earlier.
    void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& commands);
    /// Renders now into the target.
    void Render() const;
    /// A test run right before each frame's rendering of this camera: false leaves the target as
    /// it is this frame (a camera whose picture did not change need not draw it again).
    void SetRenderFilter(std::function<bool()> filter) { m_RenderFilter = std::move(filter); }

    /// Every active, enabled camera in rendering order.
    static std::vector<Camera*> AllCameras();
    /// Renders every active, enabled camera.
    static void RenderAll();

private:
    float m_FieldOfView = 60;
    float m_Aspect = 1;
    bool m_AspectSet = false;
    float m_Near = 0.3f;
    float m_Far = 1000;
    uint32_t m_CullingMask = 0xffffffffu;
    std::shared_ptr<RenderTexture> m_Target;
    std::vector<std::shared_ptr<CommandBuffer>> m_AfterDraw;
    std::function<bool()> m_RenderFilter;
    float m_Depth = 0;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_Background{0, 0, 0, 0};
    uint64_t m_Serial;
};

}  // namespace Platform
