#pragma once
// Member names of the enumerations that command fields use, for the script text format.

#include <array>
#include <string_view>

#include "game/VNCore/SharedData/ChoiceOption.h"
#include "game/VNCore/SharedData/VariableType.h"
#include "game/VNCore/VNScriptTool/ScriptFieldText.h"

namespace Oskelt {

template <>
struct ScriptEnumNames<ChoiceOption> {
    static constexpr std::string_view TypeName = "ChoiceOption";
    static constexpr std::array<std::string_view, 4> Names{"None", "JumpToIndex", "JumpToLabel", "SetVariable"};
};

template <>
struct ScriptEnumNames<VariableType> {
    static constexpr std::string_view TypeName = "VariableType";
    static constexpr std::array<std::string_view, 4> Names{"Int", "Float", "Bool", "String"};
};

}  // namespace Oskelt
