#include "game/VNCore/SceneSystem/VNCameraController.h"

#include "game/VNCore/SceneSystem/CameraEffect/EffectCanvas.h"
#include "platform/Core/GameObject.h"
#include "platform/Render/Camera.h"
#include "platform/Render/CommandBuffer.h"
#include "platform/Render/RenderTexture.h"
#include "platform/Tween/EaseType.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

void VNCameraController::Awake()
{
    for (Platform::Component* effect : CameraEffects)
        if (effect != nullptr)
            CameraEffectsContainer.Register(typeid(*effect), effect);
    VNCameraKey = GetGameObject().Name();
    CharacterMultiplyRT = std::make_shared<Platform::RenderTexture>(c_MultiplyWidth, c_MultiplyHeight);
    CharacterMultiplyCommandBuffer = std::make_shared<Platform::CommandBuffer>("CharacterMultiplyTexture");
    m_EffectCommands = std::make_shared<Platform::CommandBuffer>("CameraEffects");
    if (CurrentCamera != nullptr)
        CurrentCamera->AddCommandBuffer(m_EffectCommands);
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
    static const std::shared_ptr<Platform::RenderTexture> none;
    return CurrentCamera != nullptr ? CurrentCamera->TargetTexture() : none;
}

void VNCameraController::SetRendering(bool rendering)
{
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
    EffectCanvas& canvas = *EffectCanvasRef;
    if (duration > 0) {
        Platform::Tweens::To([&canvas] { return canvas.PlaneDistance; }, [&canvas](float d) { canvas.PlaneDistance = d; },
                             *distance, duration)
            .SetEase(static_cast<Platform::EaseType>(easeType))
            .SetId(completeToken)
            .SetTarget(canvas);
    } else {
        canvas.PlaneDistance = *distance;
    }
}

void VNCameraController::LateUpdate()
{
    if (CurrentCamera == nullptr || !CurrentCamera->IsEnabled())
        return;
    m_EffectCommands->Clear();
    if (EffectCanvasRef != nullptr)
        EffectCanvasRef->Record(*m_EffectCommands, CurrentCamera->TargetTexture(), CurrentCamera->Aspect());
}

void VNCameraController::OnDestroy()
{
    if (CurrentCamera != nullptr && CurrentCamera->IsAlive())
        CurrentCamera->RemoveCommandBuffer(m_EffectCommands);
    CharacterMultiplyRT.reset();
    CharacterMultiplyCommandBuffer.reset();
    m_EffectCommands.reset();
}

}  // namespace Oskelt
