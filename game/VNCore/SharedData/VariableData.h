#pragma once
// A script variable: its type and its value as text.

#include "game/VNCore/SharedData/VariableType.h"
#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

struct VariableData {
    VariableType Type = VariableType::Int;
    Platform::NullableString Value;

    friend bool operator==(const VariableData&, const VariableData&) = default;

    PLATFORM_RECORD(VariableData, Type, Value)
};

}  // namespace Oskelt
