/*
 * Reads the load state from the engine's StateModel; without an engine or that model, nothing
 * counts as replaying.
 */
#include "game/VNCore/SceneSystem/StageReplay.h"

#include "game/VNCore/Architecture/Model/StateModel.h"
#include "game/VNCore/VNCore.h"

namespace Oskelt {

bool IsReplaying(const VNCore* core)
{
    if (core == nullptr)
        return false;
    const auto* state = core->TryGet<StateModel>();
    return state != nullptr && state->IsLoading;
}

}  // namespace Oskelt
