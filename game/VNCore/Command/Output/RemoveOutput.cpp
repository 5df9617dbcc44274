/*
 * Asks the stage's output manager to remove the output registered under the key.
 */
#include "game/VNCore/Command/Output/RemoveOutput.h"

#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageServices.h"

namespace Oskelt {

void RemoveOutput::Execute()
{
    StageServices::Outputs(*Core()).RemoveOutput(OutputKey.ValueOrEmpty());
}

}  // namespace Oskelt
