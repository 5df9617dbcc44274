#pragma once
// Adds a screen output (prepared when the script is set).
// Its behaviour comes with the views and stage objects it drives; until then Execute() fails
// with CommandNotAvailableError.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Architecture/__Abstractions__/IDisposable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddOutput : public CommandBase, public CommandBase::IPreloadable, public IDisposable {
public:
    /// Global key of the new output.
    Platform::NullableString OutputKey;
    /// Stacking order; higher in front.
    int Layer = 0;
    /// Opacity.
    float Alpha = 1;
    /// Hang the output under the overlay's parent.
    bool IsSundrel = false;

    /// Not available yet: throws CommandNotAvailableError.
    void Execute() override;
    /// Nothing is loaded until the command's behaviour is built.
    void Preload() override;
    /// Nothing is prepared yet, so nothing to release.
    void Dispose() override;

    PLATFORM_RECORD_DERIVED(AddOutput, CommandBase, OutputKey, Layer, Alpha, IsSundrel)
};

}  // namespace Oskelt
