#pragma once

namespace Oskelt {

/// How a layered pose treats the layers it does not mention.
enum class LayeredCharacterPoseType {
    State = 0,   // a full pose: they are hidden
    Action = 1,  // a partial pose: they are left as they are
};

}  // namespace Oskelt
