#pragma once
// Changes an output's layer and fades its opacity.

#include <optional>

#include "game/VNCore/Command/__Base__/AsyncableCommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class ModifyOutput : public AsyncableCommandBase {
public:
    /// Output to change.
    Platform::NullableString OutputKey;
    /// New stacking order, set at once.
    std::optional<int> Layer;
    /// New opacity, faded over Duration.
    std::optional<float> Alpha;

    /// Defaults as declared; draws the completion token.
    ModifyOutput();

    /// Performs the command.
    void Execute() override;
    /// Completes every change carrying the command's token.
    void End() override;

private:
    int m_CompleteToken;

    PLATFORM_RECORD_DERIVED(ModifyOutput, AsyncableCommandBase, OutputKey, Layer, Alpha)
};

}  // namespace Oskelt
