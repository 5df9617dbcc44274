#pragma once
// One option of a choice list.

#include "game/VNCore/SharedData/ChoiceOption.h"
#include "game/VNCore/SharedData/VariableType.h"
#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct Choice {
    /// The option's text.
    Platform::NullableString Content;
    /// What choosing it does.
    ChoiceOption Option = ChoiceOption::None;
    /// For JumpToIndex: the command index to jump to.
    int TargetIndex = 0;
    /// For JumpToLabel: the label to jump to.
    Platform::NullableString TargetLabel;
    /// For SetVariable: the variable to set.
    Platform::NullableString TargetVariable;
    /// For SetVariable: its type.
    Oskelt::VariableType VariableType = Oskelt::VariableType::Int;
    /// For SetVariable: its value text.
    Platform::NullableString VariableValue;

    friend bool operator==(const Choice&, const Choice&) = default;

    PLATFORM_RECORD(Choice, Content, Option, TargetIndex, TargetLabel, TargetVariable, VariableType, VariableValue)
};

}  // namespace Oskelt
