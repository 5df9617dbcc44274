#pragma once
// Changes a picture over Duration: cross-fade, transform, tint.

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ModifyImage : public AsyncableCommandBase, public CommandBase::IPreloadable {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Picture to change.
    Platform::NullableString VNImageKey;
    /// New picture under "Image/"; empty: keep.
    Platform::NullableString FilePath;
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

    /// Defaults as declared; draws the completion token.
    ModifyImage();

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ModifyImage, AsyncableCommandBase, VNSceneKey, VNImageKey, FilePath, PosX, PosY, PosZ,
                            RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, EaseType, ColorR, ColorG, ColorB, ColorA)
};

}  // namespace Oskelt
