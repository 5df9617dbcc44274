#include "game/VNCore/Command/ControlFlow/SetVariable.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "game/Utils/ExpressionParser.h"
#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/SharedData/VariableData.h"
#include "platform/Core/Log.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

namespace {

const char* TypeName(VariableType type)
{
    switch (type) {
    case VariableType::Int:
        return "Int";
    case VariableType::Float:
        return "Float";
    case VariableType::Bool:
        return "Bool";
    case VariableType::String:
        return "String";
    }
    return "?";
}

// The text to store for an Int: an int value, an integer literal, else the expression's number
// rounded to the nearest integer (when it fits).
std::optional<std::string> IntText(const std::string& raw, const std::optional<ExpressionValue>& value)
{
    if (value && std::holds_alternative<int>(*value))
        return Platform::FormatInt(std::get<int>(*value));
    if (const std::optional<int> literal = Platform::ParseInt(raw))
        return Platform::FormatInt(*literal);
    if (!value)
        return std::nullopt;
    try {
        const double number = std::round(ExpressionParser::ToNumber(*value));
        if (!std::isfinite(number) || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return Platform::FormatInt(static_cast<int>(number));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The text to store for a Float: a float value, a decimal literal as a float, else the
// expression's number as a float; always the shortest text.
std::optional<std::string> FloatText(const std::string& raw, const std::optional<ExpressionValue>& value)
{
    if (value && std::holds_alternative<float>(*value))
        return Platform::FormatFloat(std::get<float>(*value));
    if (const std::optional<float> literal = Platform::ParseFloat(raw))
        return Platform::FormatFloat(*literal);
    if (!value)
        return std::nullopt;
    try {
        return Platform::FormatFloat(static_cast<float>(ExpressionParser::ToNumber(*value)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The text to store for a Bool: a true/false literal, else the expression's value as a bool.
std::optional<std::string> BoolText(const std::string& raw, const std::optional<ExpressionValue>& value)
{
    std::optional<bool> result = Platform::ParseBool(raw);
    if (!result && value) {
        try {
            result = ExpressionParser::ToBool(*value);
        } catch (const std::exception&) {
        }
    }
    if (!result)
        return std::nullopt;
    return std::string(*result ? "True" : "False");
}

}  // namespace

void SetVariable::Execute()
{
    if (VarName.IsNull())
        throw std::invalid_argument("SetVariable 缺少变量名（命令 " + Platform::FormatInt(Index) + "）");
    VariableManager& variables = Get<VariableManager>();

    if (Type == VariableType::String) {
        variables.SetVariable(VarName.Value(), VariableData{Type, Value});
        return;
    }

    const std::string& raw = Value.ValueOrEmpty();
    std::optional<ExpressionValue> value;
    try {
        value = ExpressionParser(raw, variables).Evaluate();
    } catch (const std::exception&) {
        // Not an expression: only the literal readings below apply.
    }

    std::optional<std::string> text;
    if (Type == VariableType::Int)
        text = IntText(raw, value);
    else if (Type == VariableType::Float)
        text = FloatText(raw, value);
    else if (Type == VariableType::Bool)
        text = BoolText(raw, value);

    if (!text) {
        Platform::Log::Error("SetVariable 无法把 \"" + raw + "\" 存为 " + TypeName(Type) + " 变量 " + VarName.Value() + "（命令 " +
                             Platform::FormatInt(Index) + "），变量保持不变");
        return;
    }
    variables.SetVariable(VarName.Value(), VariableData{Type, std::move(*text)});
}

}  // namespace Oskelt
