#pragma once
// The part of a load that can fail on outside input, done before the engine is reset: the script
// name is checked and resolved, the archive's entries are checked and copied, and the saved data
// of the target script's commands is read. A failure throws and changes nothing.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/VNCore/SharedData/Archive.h"
#include "platform/Json/Dictionary.h"

namespace Oskelt {

class ScriptModel;

/// What a load applies after the reset.
struct PreparedLoad {
    std::shared_ptr<ScriptModel> Script;
    int TargetIndex = -1;
    std::vector<std::shared_ptr<History>> HistoryList;
    Platform::Dictionary<std::string, ScriptCommandPersistentData> PersistentData;
    Platform::Dictionary<std::string, Oskelt::PerScriptData> PerScriptData;
    /// The target script's per-command data, read: command index → data dictionary.
    std::vector<std::pair<int, Platform::Dictionary<std::string, std::string>>> CommandData;
};

/// Throws Platform::UnsafePathError for a script name that could name a file outside the script
/// folder: null or empty, "/", "\\", "..", NUL or an absolute path.
void CheckScriptName(const Platform::NullableString& name);

/// Throws std::invalid_argument "Script <name> has no command at index <i>" when `script` holds a
/// null command.
void CheckScriptCommands(const ScriptModel& script);

/// Checks and copies `archive` and resolves its script through `getScript`; throws on any problem
/// (an unknown script: "Script not found: " + name; a script with a null command).
PreparedLoad PrepareLoad(const Archive& archive,
                         const std::function<std::shared_ptr<ScriptModel>(const std::string&)>& getScript);

}  // namespace Oskelt
