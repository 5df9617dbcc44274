#pragma once
// Moves a camera and changes its effect distance and field of view over Duration.

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ModifyCamera : public AsyncableCommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Camera to change.
    Platform::NullableString VNCameraKey;
    /// New local position x.
    std::optional<float> PosX;
    /// New local position y.
    std::optional<float> PosY;
    /// New local position z.
    std::optional<float> PosZ;
    /// New local rotation x, degrees.
    std::optional<float> RotX;
    /// New local rotation y, degrees.
    std::optional<float> RotY;
    /// New local rotation z, degrees.
    std::optional<float> RotZ;
    /// New local scale x.
    std::optional<float> ScaleX;
    /// New local scale y.
    std::optional<float> ScaleY;
    /// New local scale z.
    std::optional<float> ScaleZ;
    /// Ease number of every tween (1 Linear).
    int EaseType = 1;
    /// New distance of the effect plane.
    std::optional<float> EffectDistance;
    /// New field of view, degrees.
    std::optional<float> FieldOfView;

    /// Defaults as declared; draws the completion token.
    ModifyCamera();

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ModifyCamera, AsyncableCommandBase, VNSceneKey, VNCameraKey, PosX, PosY, PosZ, RotX, RotY,
                            RotZ, ScaleX, ScaleY, ScaleZ, EaseType, EffectDistance, FieldOfView)
};

}  // namespace Oskelt
