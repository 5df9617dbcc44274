#pragma once
// Changes a figure over Duration: pose, tint, darkness, blur, transform.

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ModifyCharacter : public AsyncableCommandBase {
public:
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
    /// New tint red.
    std::optional<float> ColorR;
    /// New tint green.
    std::optional<float> ColorG;
    /// New tint blue.
    std::optional<float> ColorB;
    /// New opacity.
    std::optional<float> ColorA;
    /// New darkness.
    std::optional<float> Darkness;
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Figure to change.
    Platform::NullableString VNCharacterKey;
    /// New pose; empty: keep.
    Platform::NullableString Pose;
    /// New blur size.
    std::optional<float> Blur;

    /// Defaults as declared; draws the completion token.
    ModifyCharacter();

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ModifyCharacter, AsyncableCommandBase, PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY,
                            ScaleZ, EaseType, ColorR, ColorG, ColorB, ColorA, Darkness, VNSceneKey, VNCharacterKey,
                            Pose, Blur)
};

}  // namespace Oskelt
