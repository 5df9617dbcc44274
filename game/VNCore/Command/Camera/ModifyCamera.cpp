/*
 * Starts tweens on a camera's transform, effect distance and field of view, all under one token
 * drawn at construction. End completes that token, so it finishes what Execute started.
 */
#include "game/VNCore/Command/Camera/ModifyCamera.h"

#include "game/Utils/Extension.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"
#include "game/VNCore/Utils/IntCompleteToken.h"
#include "platform/Render/Camera.h"
#include "game/VNCore/Utils/StageTween.h"

namespace Oskelt {

ModifyCamera::ModifyCamera() : m_CompleteToken(IntCompleteToken::GetToken())
{
}

void ModifyCamera::Execute()
{
    SetWaitState();
    VNCameraController* camera = GetScene(VNSceneKey.ValueOrEmpty()).FindCamera(VNCameraKey.ValueOrEmpty());
    if (camera == nullptr) {
        VNCore::LogWarning("找不到镜头 " + VNCameraKey.ValueOrEmpty());
        return;
    }
    Extension::Modify(camera->TransformCache(), static_cast<Platform::EaseType>(EaseType), Duration, m_CompleteToken,
                      PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ);
    camera->SetEffectCanvasDistance(EffectDistance, Duration, EaseType, m_CompleteToken);
    Platform::Camera* platformCamera = camera->CurrentCamera;
    // An unset field of view leaves the lens alone, and a controller without a current camera has
    // nothing to tween. The transform and distance changes have already been started by then.
    if (!FieldOfView || platformCamera == nullptr)
        return;
    // Both lambdas hold the raw pointer, so they must not run after the camera is destroyed.
    StageTween::Change<float>([platformCamera] { return platformCamera->FieldOfView(); },
                              [platformCamera](float degrees) { platformCamera->SetFieldOfView(degrees); },
                              *FieldOfView, Duration, EaseType, m_CompleteToken, *platformCamera);
}

void ModifyCamera::End()
{
    IntCompleteToken::Complete(m_CompleteToken);
}

}  // namespace Oskelt
