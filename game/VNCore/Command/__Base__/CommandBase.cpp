/*
 * Resolves scene keys through the registered IVNSceneManager, so a command needs SetCore before
 * looking up a scene.
 */
#include "game/VNCore/Command/__Base__/CommandBase.h"

#include "game/VNCore/Architecture/__Abstractions__/IVNSceneManager.h"

namespace Oskelt {

VNSceneController& CommandBase::GetScene(const std::string& sceneKey) const
{
    return Get<IVNSceneManager>().GetScene(sceneKey);
}

}  // namespace Oskelt
