/*
 * Copies saved positions member by member, going down from the archive to each script's data and
 * its chats, so a new field must be added to its Clone by hand.
 */
#include "game/VNCore/SharedData/Archive.h"

namespace Oskelt {

PerScriptData PerScriptData::Clone() const
{
    PerScriptData copy;
    copy.KnowledgeScore = KnowledgeScore;
    copy.ChatData = CloneChats(ChatData);
    copy.VariableData = VariableData;
    return copy;
}

Platform::Dictionary<std::string, PerScriptData> ClonePerScriptData(
    const Platform::Dictionary<std::string, PerScriptData>& data)
{
    Platform::Dictionary<std::string, PerScriptData> copy;
    // Assigning the whole dictionary would bypass PerScriptData::Clone, and with it CloneChats.
    for (const auto& [name, entry] : data)
        copy.Set(name, entry.Clone());
    return copy;
}

Archive Archive::Clone() const
{
    Archive copy;
    copy.ScriptName = ScriptName;
    copy.TargetIndex = TargetIndex;
    copy.HistoryList = HistoryList;
    copy.PersistentData = PersistentData;
    copy.PerScriptData = ClonePerScriptData(PerScriptData);
    return copy;
}

}  // namespace Oskelt
