#pragma once

#include <string>
#include <vector>

#include "game/VNCore/SharedData/Character/LayeredCharacterPoseType.h"
#include "game/VNCore/SharedData/Character/PoseLayerData.h"

namespace Oskelt {

/// One pose of a layered character, found by PoseName or any of PoseAliases.
struct LayeredCharacterPoseData {
    std::string PoseName;
    std::vector<std::string> PoseAliases;
    LayeredCharacterPoseType PoseType = LayeredCharacterPoseType::State;
    /// At most one per layer name.
    std::vector<PoseLayerData> Layers;
};

}  // namespace Oskelt
