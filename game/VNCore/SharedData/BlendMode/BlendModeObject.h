#pragma once
// The blend-mode data asset ("BlendMode", JSON in the application package):
//
//     {"BlendMode":[{"ID":"Multiply","SrcFactor":2,"DstFactor":0,"Op":0}, ...]}
//
// A missing or null list is read as none.

#include <memory>
#include <optional>
#include <vector>

#include "game/VNCore/SharedData/BlendMode/BlendModeData.h"
#include "platform/Json/FieldTable.h"

namespace Oskelt {

struct BlendModeObject {
    std::optional<std::vector<std::shared_ptr<BlendModeData>>> BlendMode;

    PLATFORM_RECORD(BlendModeObject, BlendMode)
};

}  // namespace Oskelt
