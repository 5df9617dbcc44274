#pragma once
// Starts a conditional block: when Condition is false the script goes on after the block's Else,
// or at its EndIf when it has none. Blocks nest; an Else or EndIf belongs to the innermost If.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class If : public CommandBase {
public:
    /// The condition in the expression language.
    Platform::NullableString Condition;

    /// Evaluates Condition; false jumps past the first branch. A condition that cannot be
    /// evaluated is logged as an error (with the command index) and counts as false.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(If, CommandBase, Condition)
};

}  // namespace Oskelt
