#pragma once
// What BlackEdge and Eyelid share: find the camera, take its effect of type TEffect from the
// camera's effect registry and move it (colour, x, y, angle, then the sorting layer at once).

#include <optional>

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/SceneSystem/CameraEffect/CameraEffectController.h"
#include "game/VNCore/SceneSystem/VNCameraController.h"
#include "game/VNCore/SceneSystem/VNSceneController.h"

namespace Oskelt {

struct CameraEffectCommand {
    /// Applies the effect fields of `command` (a BlackEdge or an Eyelid) to its camera's TEffect.
    template <class TEffect, class TCommand>
    static void Apply(const TCommand& command, VNSceneController& scene, int completeToken)
    {
        VNCameraController* camera = scene.FindCamera(command.VNCameraKey.ValueOrEmpty());
        if (camera == nullptr) {
            VNCore::LogWarning("找不到镜头 " + command.VNCameraKey.ValueOrEmpty());
            return;
        }
        TEffect* effect = camera->CameraEffectsContainer.template Resolve<TEffect>();
        if (effect == nullptr)
            return;
        effect->SetColor(command.ColorR, command.ColorG, command.ColorB, command.ColorA, command.Duration,
                         command.EaseType, completeToken);
        effect->SetPosX(command.PosX, command.Duration, command.EaseType, completeToken);
        effect->SetPosY(command.PosY, command.Duration, command.EaseType, completeToken);
        effect->SetAngle(command.Angle, command.Duration, command.EaseType, completeToken);
        effect->SetSortingLayer(command.SortingLayerID);
    }
};

}  // namespace Oskelt
