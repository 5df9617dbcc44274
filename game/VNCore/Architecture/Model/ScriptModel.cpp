/*
 * Disposes a script's commands on reset; they stay in the list, and commands without IDisposable
 * are passed over.
 */
#include "game/VNCore/Architecture/Model/ScriptModel.h"

#include "game/VNCore/Command/__Base__/CommandBase.h"

namespace Oskelt {

void ScriptModel::ClearState()
{
    for (std::size_t i = 0; i < CommandList.size(); ++i)
        if (auto* disposable = dynamic_cast<IDisposable*>(CommandList[i].get()))
            disposable->Dispose();
}

}  // namespace Oskelt
