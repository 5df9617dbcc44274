#pragma once
// The script variables by name (exact, case-sensitive). Reset with the engine, carried into the
// next script by NextScript and restored by a load.

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/Architecture/__Abstractions__/ManagerBase.h"
#include "game/VNCore/SharedData/Archive.h"
#include "game/VNCore/SharedData/VariableData.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

class VariableManager : public ManagerBase, public IClearStateable {
public:
    /// The variables by name.
    VariableDictionary Variables;

    /// Stores `value` under `name`, replacing an earlier record (the type may change).
    void SetVariable(const std::string& name, VariableData value) { Variables.Set(name, std::move(value)); }

    /// The variable read by its stored type (Int as int, Float as float, Bool as bool, else the
    /// text), which must be a T (else InvalidCastError); `defaultValue` when absent.
    template <class T>
    T GetVariable(const std::string& name, T defaultValue) const;

    /// Evaluates `condition` over these variables and converts the result to bool.
    bool EvaluateCondition(const std::string& condition) const;

    /// Forgets every variable.
    void ClearState() override { Variables = VariableDictionary{}; }

private:
    [[noreturn]] static void ThrowCast(const std::string& name, const char* stored);
    [[noreturn]] static void ThrowUnreadable(const std::string& name, const std::string& text);
};

template <class T>
T VariableManager::GetVariable(const std::string& name, T defaultValue) const
{
    const VariableData* variable = Variables.Find(name);
    if (variable == nullptr)
        return defaultValue;
    const std::string& text = variable->Value.ValueOrEmpty();
    switch (variable->Type) {
    case VariableType::Int:
        if constexpr (std::is_same_v<T, int>) {
            if (auto value = Platform::ParseInt(text))
                return *value;
            ThrowUnreadable(name, text);
        }
        ThrowCast(name, "int");
    case VariableType::Float:
        if constexpr (std::is_same_v<T, float>) {
            if (auto value = Platform::ParseFloat(text))
                return *value;
            ThrowUnreadable(name, text);
        }
        ThrowCast(name, "float");
    case VariableType::Bool:
        if constexpr (std::is_same_v<T, bool>) {
            if (auto value = Platform::ParseBool(text))
                return *value;
            ThrowUnreadable(name, text);
        }
        ThrowCast(name, "bool");
    default:
        if constexpr (std::is_same_v<T, std::string>)
            return text;
        ThrowCast(name, "string");
    }
}

}  // namespace Oskelt
