#pragma once
// Moves the script to the first Label of the given name; a name no label has changes nothing.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class JumpToLabel : public CommandBase {
public:
    /// The LabelName to jump to.
    Platform::NullableString Label;

    /// Makes the first matching Label the next command to run.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(JumpToLabel, CommandBase, Label)
};

}  // namespace Oskelt
