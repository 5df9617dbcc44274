#include "game/VNCore/Command/ControlFlow/JumpToIndex.h"

#include "game/VNCore/Architecture/Model/StateModel.h"

namespace Oskelt {

void JumpToIndex::Execute()
{
    // The player steps to CommandIndex + 1 next.
    Get<StateModel>().CommandIndex = TargetIndex - 1;
}

}  // namespace Oskelt
