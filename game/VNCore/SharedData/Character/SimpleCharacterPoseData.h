#pragma once

#include <string>
#include <vector>

namespace Oskelt {

/// One pose of a simple character: the picture "Character/" + ID + "/" + FileName, found by
/// PoseName or any of PoseAliases.
struct SimpleCharacterPoseData {
    std::string PoseName;
    std::vector<std::string> PoseAliases;
    std::string FileName;
};

}  // namespace Oskelt
