/*
 * Cross-fades a scene to another camera by rendering the new one into the output's cross-fade
 * texture. The update step drives the fade and moves CurrentCamera past the halfway point; the
 * finish step stops the old camera, gives the new one the normal target and ends the fade. A tween
 * runs both over Duration.
 */
#include "game/VNCore/Command/Scene/SetSceneCamera.h"

#include <memory>

#include "game/VNCore/Render/ShaderKeywords.h"
#include "game/VNCore/SceneSystem/OutputController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Tween/Tweens.h"

namespace Oskelt {

SetSceneCamera::SetSceneCamera() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void SetSceneCamera::Execute()
{
    SetWaitState();
    VNSceneController& scene = GetScene(VNSceneKey.ValueOrEmpty());
    VNCameraController& next = scene.GetCamera(VNCameraKey.ValueOrEmpty());
    // The wait state is already set, so switching to the current camera still takes its time but
    // starts no fade.
    if (scene.CurrentCamera == &next)
        return;
    // Weak handles: the scene, either camera or the output may go while the fade runs.
    Platform::Ref<VNSceneController> sceneRef(&scene);
    Platform::Ref<VNCameraController> oldRef(scene.CurrentCamera);
    Platform::Ref<VNCameraController> newRef(&next);
    Platform::Ref<OutputController> outputRef(scene.CurrentOutput);
    if (OutputController* output = outputRef.Get()) {
        output->BeginCrossFade();
        next.SetTargetTexture(output->CrossFadeRT);
    }
    next.SetRendering(true);
    // Shared because the tween's getter and update step both use the value after Execute has
    // returned.
    auto progress = std::make_shared<float>(0.0f);
    auto update = [sceneRef, newRef, outputRef, progress](float value) {
        *progress = value;
        if (OutputController* output = outputRef.Get())
            output->SetCrossFadeProgress(value);
        // At exactly 0.5 the old camera is still current.
        if (value > 0.5f)
            if (VNSceneController* owner = sceneRef.Get())
                owner->CurrentCamera = newRef.Get();
    };
    auto finish = [sceneRef, oldRef, newRef, outputRef] {
        OutputController* output = outputRef.Get();
        if (VNSceneController* owner = sceneRef.Get())
            owner->CurrentCamera = newRef.Get();
        if (VNCameraController* old = oldRef.Get())
            if (old != newRef.Get())
                old->SetRendering(false);
        if (VNCameraController* camera = newRef.Get())
            camera->SetTargetTexture(output != nullptr ? output->OutputRT : nullptr);
        if (output != nullptr)
            output->EndCrossFade();
    };
    // Without a duration both steps run here in the tween's order, so the end state is the same.
    if (Duration <= 0) {
        update(1);
        finish();
        return;
    }
    Platform::Tweens::To([progress] { return *progress; }, update, 1.0f, Duration)
        .SetId(m_CompleteToken)
        .SetTarget(scene)
        .OnComplete(finish);
}

void SetSceneCamera::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
