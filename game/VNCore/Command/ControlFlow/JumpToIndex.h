#pragma once
// Moves the script to a command index; a target at or past the end ends the script.

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

class JumpToIndex : public CommandBase {
public:
    /// The command index to jump to.
    int TargetIndex = 0;

    /// Makes the command at TargetIndex the next one to run.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(JumpToIndex, CommandBase, TargetIndex)
};

}  // namespace Oskelt
