#pragma once
// Moves the letterbox bars of a camera over Duration.

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class BlackEdge : public AsyncableCommandBase {
public:
    /// Scene; empty or unknown: the default scene.
    Platform::NullableString VNSceneKey;
    /// Camera key within the scene.
    Platform::NullableString VNCameraKey;
    /// Ease number of every tween (1 Linear).
    int EaseType = 1;
    /// New tint red of both bars.
    std::optional<float> ColorR;
    /// New tint green of both bars.
    std::optional<float> ColorG;
    /// New tint blue of both bars.
    std::optional<float> ColorB;
    /// New opacity of both bars.
    std::optional<float> ColorA;
    /// Bar offset x, mirrored for the lower bar.
    std::optional<float> PosX;
    /// How far the bars come in, mirrored for the lower bar.
    std::optional<float> PosY;
    /// Turn of both bars about the view axis, degrees.
    std::optional<float> Angle;
    /// Sorting layer of the effect plane, set at once.
    std::optional<int> SortingLayerID;

    /// Defaults as declared; draws the completion token.
    BlackEdge();

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(BlackEdge, AsyncableCommandBase, VNSceneKey, VNCameraKey, EaseType, ColorR, ColorG, ColorB,
                            ColorA, PosX, PosY, Angle, SortingLayerID)
};

}  // namespace Oskelt
