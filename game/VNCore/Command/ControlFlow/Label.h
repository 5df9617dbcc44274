#pragma once
// A place in the script that JumpToLabel can find by name.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class Label : public CommandBase {
public:
    /// The name JumpToLabel looks for (exact, case-sensitive).
    Platform::NullableString LabelName;

    /// Does nothing.
    void Execute() override {}

    PLATFORM_RECORD_DERIVED(Label, CommandBase, LabelName)
};

}  // namespace Oskelt
