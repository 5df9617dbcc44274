/*
 * Switches scripts by editing a copy of the current archive and loading it, so the change takes
 * the same route as loading a saved game.
 */
#include "game/VNCore/Command/ControlFlow/NextScript.h"

#include "game/VNCore/Architecture/Manager/VariableManager.h"
#include "game/VNCore/Architecture/Model/ChatDataModel.h"
#include "game/VNCore/Architecture/Model/KnowledgeScoreModel.h"
#include "game/VNCore/SharedData/Archive.h"

namespace Oskelt {

void NextScript::Execute()
{
    VNCore& core = *Core();
    Archive archive = core.GetArchive();
    archive.ScriptName = ScriptName;
    archive.TargetIndex = -1;

    // What the next script starts from, replacing what an earlier visit to it stored.
    PerScriptData carried;
    carried.KnowledgeScore = Get<KnowledgeScoreModel>().Score;
    // Cloned, so the carried chats are separate from those in the live model.
    carried.ChatData = CloneChats(Get<ChatDataModel>().Data);
    carried.VariableData = Get<VariableManager>().Variables;
    archive.PerScriptData.Set(ScriptName.ValueOrEmpty(), std::move(carried));

    // The load comes last because the archive must already hold the carried data.
    core.LoadFromArchive(&archive);
}

}  // namespace Oskelt
