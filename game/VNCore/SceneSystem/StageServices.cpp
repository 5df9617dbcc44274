/*
 * Sets the default factories from which an engine gets its scene and output managers, and finds
 * those managers again by interface. Register only stores the factories, so it has to run before
 * an engine uses them.
 */
#include "game/VNCore/SceneSystem/StageServices.h"

#include <memory>

#include "game/VNCore/Architecture/__Abstractions__/IOutputManager.h"
#include "game/VNCore/Architecture/__Abstractions__/IVNSceneManager.h"
#include "game/VNCore/Architecture/__Abstractions__/VNCoreServices.h"
#include "game/VNCore/SceneSystem/OutputManager.h"
#include "game/VNCore/SceneSystem/StageTemplates.h"
#include "game/VNCore/SceneSystem/VNSceneManager.h"
#include "game/VNCore/VNCore.h"

namespace Oskelt {

void StageServices::Register()
{
    VNCoreServices::Defaults().CreateSceneManager = [] { return std::make_shared<VNSceneManager>(); };
    VNCoreServices::Defaults().CreateOutputManager = [] { return std::make_shared<OutputManager>(); };
    StageTemplates::Register();
}

// The cast is to a reference, so a manager of another class throws std::bad_cast instead of giving
// null.
VNSceneManager& StageServices::Scenes(VNCore& core)
{
    return dynamic_cast<VNSceneManager&>(core.Get<IVNSceneManager>());
}

OutputManager& StageServices::Outputs(VNCore& core)
{
    return dynamic_cast<OutputManager&>(core.Get<IOutputManager>());
}

}  // namespace Oskelt
