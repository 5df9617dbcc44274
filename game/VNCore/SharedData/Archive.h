#pragma once
// A saved position: which script was playing, the index at which the game stood, the backlog,
// the saved data of the commands of every script visited and the state carried into each script.
// An archive is a deep copy of the engine's state at the moment it was taken, except the backlog
// entries, which are shared objects (a backlog entry never changes once made).

#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/SharedData/ChatData.h"
#include "game/VNCore/SharedData/History.h"
#include "game/VNCore/SharedData/VariableData.h"
#include "platform/Json/Dictionary.h"
#include "platform/Json/FieldTable.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

/// The saved data of one script's commands: command index → the JSON text of its data.
struct ScriptCommandPersistentData {
    Platform::Dictionary<int, std::string> CommandPersistentData;

    PLATFORM_RECORD(ScriptCommandPersistentData, CommandPersistentData)
};

/// Variables by name.
using VariableDictionary = Platform::Dictionary<std::string, VariableData>;

/// The state carried into a script when it was entered.
struct PerScriptData {
    /// The quiz score when the script was entered.
    int KnowledgeScore = 0;
    /// The phone chats when the script was entered.
    ChatDictionary ChatData;
    /// The script variables when the script was entered.
    VariableDictionary VariableData;

    /// A deep copy (chats copied with their message lists).
    PerScriptData Clone() const;

    PLATFORM_RECORD(PerScriptData, KnowledgeScore, ChatData, VariableData)
};

struct Archive {
    /// Registry name of the script that was playing.
    Platform::NullableString ScriptName;
    /// Index of the command at which the game stands; -1 = before the first command.
    int TargetIndex = 0;
    /// The backlog, oldest first.
    std::vector<std::shared_ptr<History>> HistoryList;
    /// Saved data of the commands of every script visited, by script name.
    Platform::Dictionary<std::string, ScriptCommandPersistentData> PersistentData;
    /// The state carried into each script, by script name.
    Platform::Dictionary<std::string, Oskelt::PerScriptData> PerScriptData;

    /// A deep copy; backlog entries are shared.
    Archive Clone() const;

    PLATFORM_RECORD(Archive, ScriptName, TargetIndex, HistoryList, PersistentData, PerScriptData)
};

/// A deep copy of the per-script data of every script.
Platform::Dictionary<std::string, PerScriptData> ClonePerScriptData(
    const Platform::Dictionary<std::string, PerScriptData>& data);

}  // namespace Oskelt
