#pragma once
// A stage camera: a platform camera inside a stage scene. It renders its scene's layer into an
// output's texture, owns the small multiply texture and command list the scene fills every frame,
// and draws its camera effects (letterbox bars, eyelids) over what it rendered, into its own
// target only. A camera with no target texture renders nothing: never the screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Utils/IocContainer.h"
#include "platform/Core/Component.h"

namespace Platform {
class Camera;
class CommandBuffer;
class GameObject;
class RenderTexture;
class Transform;
}  // namespace Platform

namespace Oskelt {

class EffectCanvas;

class VNCameraController : public Platform::Component {
public:
    /// Size of the multiply texture.
    static constexpr int c_MultiplyWidth = 320;
    static constexpr int c_MultiplyHeight = 180;

    /// Key within the scene: the object's name until a command sets another.
    std::string VNCameraKey;
    /// The camera proper (set by the template).
    Platform::Camera* CurrentCamera = nullptr;
    /// The effect components of this camera (set by the template).
    std::vector<Platform::Component*> CameraEffects;
    /// The canvas the effects are drawn on (set by the template).
    EffectCanvas* EffectCanvasRef = nullptr;
    /// The effects by their own class.
    IocContainer CameraEffectsContainer;
    /// Re-recorded by the scene every frame: the scene's backgrounds as this camera sees them.
    std::shared_ptr<Platform::CommandBuffer> CharacterMultiplyCommandBuffer;
    /// 320 × 180, the blurred picture of the scene's backgrounds.
    std::shared_ptr<Platform::RenderTexture> CharacterMultiplyRT;

    /// Its object.
    Platform::GameObject& ObjectCache() const { return GetGameObject(); }
    /// Its transform; the camera commands move, turn and scale it.
    Platform::Transform& TransformCache() const { return GetTransform(); }

    /// Points the camera at a render texture (null: none, and the camera renders nothing).
    void SetTargetTexture(std::shared_ptr<Platform::RenderTexture> target);
    /// The texture the camera renders into, or null.
    const std::shared_ptr<Platform::RenderTexture>& TargetTexture() const;
    /// Whether the camera should render (it still renders only with a target).
    void SetRendering(bool rendering);
    /// True when the camera is wanted to render (its scene's current camera or a switch's new one).
    bool IsRendering() const { return m_Rendering; }

    /// Moves the effect canvas to `distance` over `duration` (ease, tween id); absent: nothing.
    void SetEffectCanvasDistance(std::optional<float> distance, float duration, int easeType, int completeToken);

    /// Last signature of what the multiply texture shows (the scene redraws it only on change).
    std::uint64_t MultiplySignature = 0;
    /// True when what the camera would draw differs from what its target holds (it redraws only then).
    bool NeedsRender();
    /// Counts the frames the camera drew (tests and diagnostics).
    int RenderCount() const { return m_RenderCount; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyEnabled();

    std::uint64_t Signature() const;

    bool m_Rendering = true;
    std::shared_ptr<Platform::CommandBuffer> m_EffectCommands;
    std::uint64_t m_RenderedSignature = 0;
    const Platform::RenderTexture* m_RenderedTarget = nullptr;
    std::uint64_t m_RenderedTargetVersion = 0;
    bool m_JustRendered = false;
    int m_RenderCount = 0;
};

}  // namespace Oskelt
