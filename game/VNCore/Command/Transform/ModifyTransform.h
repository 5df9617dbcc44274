#pragma once
// Carries the fields of the modify commands for a keyed transform node, but selects and changes
// no node: it only holds the script through its base's wait step (or runs in the background).

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ModifyTransform : public AsyncableCommandBase {
public:
    /// Ease number of every tween (1 Linear).
    int EaseType = 1;
    /// Key of the node's parent.
    Platform::NullableString ParentTransformKey;
    /// Key of the node.
    Platform::NullableString VNTransformKey;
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

    /// Defaults as declared; draws the completion token.
    ModifyTransform();

    /// Runs the wait step and changes nothing.
    void Execute() override;
    /// Completes every tween carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ModifyTransform, AsyncableCommandBase, EaseType, ParentTransformKey, VNTransformKey, PosX, PosY, PosZ,
                            RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ)
};

}  // namespace Oskelt
