#pragma once
// Changes a background over Duration: picture cross-fade, rule map, transform, tint, blur.

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ModifyBackGround : public AsyncableCommandBase, public CommandBase::IPreloadable {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Background to change.
    Platform::NullableString VNBackGroundKey;
    /// New picture under "BackGround/"; empty: keep.
    Platform::NullableString FilePath;
    /// New rule map under "RuleMap/"; empty: keep.
    Platform::NullableString RuleMap;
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
    /// New blur size.
    std::optional<float> BlurSize;

    /// Defaults as declared; draws the completion token.
    ModifyBackGround();

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ModifyBackGround, AsyncableCommandBase, VNSceneKey, VNBackGroundKey, FilePath, RuleMap,
                            PosX, PosY, PosZ, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, EaseType, ColorR, ColorG,
                            ColorB, ColorA, BlurSize)
};

}  // namespace Oskelt
