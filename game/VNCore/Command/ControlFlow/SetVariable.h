#pragma once
// Stores a typed value as a script variable. Value is read as a literal of Type or as an
// expression (a variable name, arithmetic, a comparison); what is stored always reads back as
// Type, since every expression that names the variable parses its text by that type.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "game/VNCore/SharedData/VariableType.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class SetVariable : public CommandBase {
public:
    /// Name of the variable (exact, case-sensitive).
    Platform::NullableString VarName;
    /// Type of the stored value.
    VariableType Type = VariableType::Int;
    /// The value: a literal of Type or an expression.
    Platform::NullableString Value;

    /// Stores Value as variable VarName of type Type (Int "5" → "5", Bool "TRUE" → "True",
    /// Float "1.50" → "1.5", String as written). A value that cannot become Type is logged as an
    /// error and leaves the variable as it was; a null VarName throws std::invalid_argument.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(SetVariable, CommandBase, VarName, Type, Value)
};

}  // namespace Oskelt
