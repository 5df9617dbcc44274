/*
 * Builds the complete result of a load in a local value and hands it over only when no step has
 * thrown. The script name is checked first, since it later serves as the key into the persistent
 * data and as the argument of `getScript`. The archive's entries follow, and the script itself is
 * resolved last, so damage in the archive is reported before a missing script.
 */
#include "game/VNCore/Architecture/ArchiveLoad.h"

#include <stdexcept>

#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Json/Json.h"
#include "platform/Strings/Numbers.h"

namespace Oskelt {

void CheckScriptName(const Platform::NullableString& name)
{
    // The null case goes first because the checks below need actual text.
    if (name.IsNull())
        throw Platform::UnsafePathError("null", "the archive names no script");
    const std::string& text = name.Value();
    // A script name is one resource name under "Script/": no folders at all.
    if (text.find('/') != std::string::npos)
        throw Platform::UnsafePathError(text, "a script name holds no \"/\"");
    if (const std::string_view problem = Platform::ContainedPathProblem(text); !problem.empty())
        throw Platform::UnsafePathError(text, problem);
}

// The player calls Execute on a list entry without a null test, so a null command has to be caught
// before play.
void CheckScriptCommands(const ScriptModel& script)
{
    for (std::size_t i = 0; i < script.CommandList.size(); ++i)
        if (script.CommandList[i] == nullptr)
            throw std::invalid_argument("Script " + script.Name + " has no command at index " +
                                        Platform::FormatInt(static_cast<std::int64_t>(i)));
}

namespace {

[[noreturn]] void ThrowDamaged(const std::string& what)
{
    throw std::runtime_error("Damaged archive: " + what);
}

// `where` only prefixes the error: "script intro" with a null third message in chat 7 gives
// "Damaged archive: script intro chat 7 message 2 is null".
void CheckChats(const ChatDictionary& chats, const std::string& where)
{
    for (const auto& [id, chat] : chats) {
        if (chat == nullptr)
            ThrowDamaged(where + " chat " + id + " is null");
        for (std::size_t i = 0; i < chat->Messages.size(); ++i)
            if (chat->Messages[i] == nullptr)
                ThrowDamaged(where + " chat " + id + " message " + Platform::FormatInt(static_cast<std::int64_t>(i)) + " is null");
    }
}

}  // namespace

PreparedLoad PrepareLoad(const Archive& archive,
                         const std::function<std::shared_ptr<ScriptModel>(const std::string&)>& getScript)
{
    CheckScriptName(archive.ScriptName);
    const std::string& name = archive.ScriptName.Value();

    PreparedLoad load;
    load.TargetIndex = archive.TargetIndex;
    for (std::size_t i = 0; i < archive.HistoryList.size(); ++i)
        if (archive.HistoryList[i] == nullptr)
            ThrowDamaged("backlog entry " + Platform::FormatInt(static_cast<std::int64_t>(i)) + " is null");
    // This copies the pointers, not the entries: the archive and the prepared load share the same
    // History objects.
    load.HistoryList = archive.HistoryList;
    for (const auto& [scriptName, data] : archive.PerScriptData)
        CheckChats(data.ChatData, "script " + scriptName);
    load.PerScriptData = ClonePerScriptData(archive.PerScriptData);
    load.PersistentData = archive.PersistentData;

    // Only the target script's texts are parsed; those of other scripts travel on unread in
    // PersistentData.
    if (const ScriptCommandPersistentData* own = archive.PersistentData.Find(name)) {
        for (const auto& [index, text] : own->CommandPersistentData) {
            if (text.empty())  // a save never stores empty text; nothing to restore
                continue;
            try {
                auto data = Platform::FromOutsideJson<Platform::Dictionary<std::string, std::string>>(text);
                // Text that parses to no value still gets an entry for its index, with an empty
                // dictionary.
                load.CommandData.emplace_back(index, data ? std::move(*data) : Platform::Dictionary<std::string, std::string>{});
            } catch (const std::exception& error) {
                ThrowDamaged("saved data of command " + Platform::FormatInt(index) + ": " + error.what());
            }
        }
    }

    if (!getScript)
        throw std::runtime_error("Script not found: " + name);
    load.Script = getScript(name);
    if (load.Script == nullptr)
        throw std::runtime_error("Script not found: " + name);
    CheckScriptCommands(*load.Script);
    return load;
}

}  // namespace Oskelt
