/*
 * Drives a platform camera so that it draws only when its picture would change. Awake attaches a
 * command list for the effects and a render filter; LateUpdate refills the list, and the filter,
 * NeedsRender, compares a signature of the visible scene and the state of the target with those of
 * the last draw. When they match, the camera is skipped and the target keeps its picture. The
 * camera is enabled only while rendering is wanted and a target is set, and OnDestroy detaches
 * what Awake attached.
 */
#include "game/VNCore/SceneSystem/VNCameraController.h"

#include "game/VNCore/Render/RenderSignature.h"
#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"
#include "game/VNCore/SceneSystem/CameraEffect/EffectCanvas.h"
#include "game/VNCore/Utils/StageTween.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/MaterialPropertyBlock.h"
#include "platform/Render/Mesh.h"
#include "platform/Render/Renderer.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Render/Shader.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

void VNCameraController::Awake()
{
    // typeid of the dereferenced pointer gives the effect's actual class, not Component, so each
    // effect is registered under its own type.
    for (Platform::Component* effect : CameraEffects)
        if (effect != nullptr)
            CameraEffectsContainer.Register(typeid(*effect), effect);
    VNCameraKey = GetGameObject().Name();
    CharacterMultiplyRT = std::make_shared<Platform::RenderTexture>(c_MultiplyWidth, c_MultiplyHeight);
    CharacterMultiplyCommandBuffer = std::make_shared<Platform::CommandBuffer>("CharacterMultiplyTexture");
    m_EffectCommands = std::make_shared<Platform::CommandBuffer>("CameraEffects");
    if (CurrentCamera != nullptr) {
        // Attached once: later frames clear and refill this same list.
        CurrentCamera->AddCommandBuffer(m_EffectCommands);
        CurrentCamera->SetRenderFilter([this] { return NeedsRender(); });
    }
    ApplyEnabled();
}

void VNCameraController::SetTargetTexture(std::shared_ptr<Platform::RenderTexture> target)
{
    if (CurrentCamera == nullptr)
        return;
    CurrentCamera->SetTargetTexture(std::move(target));
    ApplyEnabled();
}

const std::shared_ptr<Platform::RenderTexture>& VNCameraController::TargetTexture() const
{
    // The method returns a reference, so the empty case needs an object that outlives the call.
    static const std::shared_ptr<Platform::RenderTexture> none;
    return CurrentCamera != nullptr ? CurrentCamera->TargetTexture() : none;
}

void VNCameraController::SetRendering(bool rendering)
{
    // The wish is kept apart from the camera's enabled state, so rendering asked for before a
    // target exists takes effect when SetTargetTexture supplies one.
    m_Rendering = rendering;
    ApplyEnabled();
}

void VNCameraController::ApplyEnabled()
{
    // Without a target the platform camera would draw into the screen, over everything.
    if (CurrentCamera != nullptr)
        CurrentCamera->SetEnabled(m_Rendering && CurrentCamera->TargetTexture() != nullptr);
}

void VNCameraController::SetEffectCanvasDistance(std::optional<float> distance, float duration, int easeType,
                                                 int completeToken)
{
    if (!distance || EffectCanvasRef == nullptr)
        return;
    StageTween::Change(EffectCanvasRef->PlaneDistance, *distance, duration, easeType, completeToken, *EffectCanvasRef);
}

void VNCameraController::LateUpdate()
{
    if (CurrentCamera == nullptr || !CurrentCamera->IsEnabled())
        return;
    // Cleared even without a canvas; otherwise last frame's effects would be recorded a second
    // time on top of themselves.
    m_EffectCommands->Clear();
    if (EffectCanvasRef != nullptr)
        EffectCanvasRef->Record(*m_EffectCommands, CurrentCamera->TargetTexture(), CurrentCamera->Aspect());
}

// Condenses what the camera would draw into one number. Anything new that affects the picture has
// to be added here, or a change in it alone will not cause a redraw. CurrentCamera must be set;
// NeedsRender ensures this by returning early when there is no target.
std::uint64_t VNCameraController::Signature() const
{
    RenderSignature signature;
    const Platform::Camera& camera = *CurrentCamera;
    signature.Add(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    signature.Add(camera.BackgroundColor());
    signature.Add(static_cast<std::uint64_t>(camera.CullingMask()));
    // A global shader value belongs to no renderer, so the loop below would not pick it up.
    signature.Add(Platform::Shader::GetGlobalFloat(ShaderKeywords::ProjBlendFactorID));
    Platform::MaterialPropertyBlock block;
    for (const Platform::Renderer* renderer : camera.VisibleRenderers()) {
        signature.Add(renderer);
        signature.Add(renderer->SharedMaterial().get());
        signature.Add(renderer->GetTransform().LocalToWorldMatrix());
        // Going through 32 bits keeps a negative id from being sign-extended: -1 enters as
        // 4294967295.
        signature.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderer->SortingLayerID())));
        signature.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderer->SortingOrder())));
        const Platform::Mesh* mesh = renderer->GetMesh();
        signature.Add(mesh);
        // Vertices and colours are added by value because a mesh edited in place keeps its
        // address.
        for (const glm::vec3& vertex : mesh->Vertices())
            signature.Add(vertex.x), signature.Add(vertex.y), signature.Add(vertex.z);
        for (const Platform::Color& color : mesh->Colors())
            signature.Add(color);
        if (const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(renderer)) {
            signature.Add(sprite->GetSprite().get());
            signature.Add(sprite->GetColor());
        }
        // Block values, such as a background's fade progress, change the look while the material
        // pointer stays the same.
        renderer->GetPropertyBlock(block);
        signature.Add(block.Values());
    }
    if (EffectCanvasRef != nullptr)
        for (const CameraEffectController* effect : EffectCanvasRef->Effects) {
            // An inactive effect adds nothing, so switching one on or off changes what goes into
            // the signature.
            if (effect == nullptr || !effect->IsActiveAndEnabled())
                continue;
            signature.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(effect->SortingLayerID)));
            for (const EffectEdge* edge : {&effect->UpEdge, &effect->DownEdge}) {
                signature.Add(edge->AnchoredPosition.x), signature.Add(edge->AnchoredPosition.y);
                signature.Add(edge->Angle), signature.Add(edge->Size.x), signature.Add(edge->Size.y);
                signature.Add(edge->Color);
                signature.Add(edge->Texture.get());
            }
        }
    return signature.Value();
}

// Answering true also records the draw as done: the next call assumes it took place. Call it once
// per frame, from the render filter, and not as a mere query.
bool VNCameraController::NeedsRender()
{
    const std::shared_ptr<Platform::RenderTexture>& target = TargetTexture();
    // Nothing to compare with; ApplyEnabled keeps a camera without a target disabled anyway.
    if (!target)
        return true;
    // The version can only be read now, because the last call returned before the drawing
    // happened. If that draw took the target from version 7 to 8, 8 is stored here, and a later 9
    // means something else wrote to it.
    if (m_JustRendered) {
        // What the target holds right after this camera drew it.
        m_RenderedTarget = target.get();
        m_RenderedTargetVersion = target->ContentVersion();
        m_JustRendered = false;
    }
    const std::uint64_t signature = Signature();
    // An unchanged scene is not enough: the target may have been swapped, released or overwritten
    // since. On the first call m_RenderedTarget is null, so the camera draws whatever the
    // signature is.
    if (signature == m_RenderedSignature && target.get() == m_RenderedTarget && target->IsCreated() &&
        target->ContentVersion() == m_RenderedTargetVersion)
        return false;
    m_RenderedSignature = signature;
    m_JustRendered = true;
    ++m_RenderCount;
    return true;
}

void VNCameraController::OnDestroy()
{
    // The camera is a separate component and may already be gone. If it lives on, its filter must
    // be removed, since that holds a plain pointer to this object.
    if (CurrentCamera != nullptr && CurrentCamera->IsAlive()) {
        CurrentCamera->RemoveCommandBuffer(m_EffectCommands);
        CurrentCamera->SetRenderFilter(nullptr);
    }
    CharacterMultiplyRT.reset();
    CharacterMultiplyCommandBuffer.reset();
    m_EffectCommands.reset();
}

}  // namespace Oskelt
