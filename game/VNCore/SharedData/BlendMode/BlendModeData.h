#pragma once
// One named blend mode: the source and destination factors and the operation, numbered as the
// render device's blend factors (source alpha and one minus source alpha by default, added).

#include <string>

#include "game/VNCore/SharedData/BlendMode/BlendOperation.h"
#include "platform/Json/FieldTable.h"
#include "platform/Render/RenderTypes.h"

namespace Oskelt {

struct BlendModeData {
    /// The name the blend mode is found by.
    std::string ID;
    Platform::BlendFactor SrcFactor = Platform::BlendFactor::SrcAlpha;
    Platform::BlendFactor DstFactor = Platform::BlendFactor::OneMinusSrcAlpha;
    BlendOperation Op = BlendOperation::Add;

    PLATFORM_RECORD(BlendModeData, ID, SrcFactor, DstFactor, Op)
};

}  // namespace Oskelt
