#pragma once
// Adds a screen output (prepared when the script is set).

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/Command/__Base__/PreparedStageObject.h"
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

    /// Performs the command.
    void Execute() override;
    /// Prepares or queues what the command will show (when the script is set).
    void Preload() override;
    /// Destroys the prepared object unless it was handed to its scene or manager.
    void Dispose() override;

private:
    PreparedStageObject m_Instance;

    PLATFORM_RECORD_DERIVED(AddOutput, CommandBase, OutputKey, Layer, Alpha, IsSundrel)
};

}  // namespace Oskelt
