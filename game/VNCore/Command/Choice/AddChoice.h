#pragma once
// Adds one option to the pending choice list.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/SharedData/ChoiceOption.h"
#include "game/VNCore/SharedData/VariableType.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class AddChoice : public CommandBase {
public:
    /// The option's text.
    Platform::NullableString ChoiceText;
    /// What picking it does.
    ChoiceOption Option = ChoiceOption::None;
    /// Command index to jump to (JumpToIndex).
    int TargetIndex = 0;
    /// Label to jump to (JumpToLabel).
    Platform::NullableString TargetLabel;
    /// Variable to set (SetVariable).
    Platform::NullableString TargetVariable;
    /// Type of the value.
    Oskelt::VariableType VariableType = Oskelt::VariableType::Int;
    /// Value as text.
    Platform::NullableString VariableValue;

    /// Appends the option to the pending choice list.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(AddChoice, CommandBase, ChoiceText, Option, TargetIndex, TargetLabel, TargetVariable,
                            VariableType, VariableValue)
};

}  // namespace Oskelt
