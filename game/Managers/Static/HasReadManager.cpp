#include "game/Managers/Static/HasReadManager.h"

#include <unordered_set>
#include <vector>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/DataFileReader.h"
#include "game/Managers/Static/DataManager.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Core/Log.h"
#include "platform/Json/Dictionary.h"
#include "platform/Json/Json.h"

namespace Oskelt {
namespace {

// One script's keys: a set for the lookups, and the order they were added for a stable file.
struct ReadSet {
    std::vector<std::string> Order;
    std::unordered_set<std::string> Keys;

    void Add(const std::string& key)
    {
        if (Keys.insert(key).second)
            Order.push_back(key);
    }
};

struct RecordState {
    bool Initialized = false;
    // False when the folder could not be listed at start-up: each script's file is then read by
    // name when the script is first used, so that its earlier keys are not overwritten.
    bool Listed = false;
    std::unordered_set<std::string> ReadByName;
    Platform::Dictionary<std::string, ReadSet> HasReadDialogDict;
    int SaveHandler = 0;
};

RecordState& State()
{
    static RecordState state;
    return state;
}

constexpr std::string_view c_Folder = "ReadDialog";
constexpr std::string_view c_Extension = ".json";

std::string FilePathOf(const std::string& scriptName)
{
    return std::string(c_Folder) + "/" + scriptName + std::string(c_Extension);
}

// A name that can be written as one file directly in "ReadDialog", where the next start looks.
bool CanNameAFile(const std::string& scriptName)
{
    return scriptName.find_first_of("/\\") == std::string::npos && Platform::IsContainedPath(FilePathOf(scriptName));
}

void LoadFile(const std::string& relativePath, RecordState& state)
{
    const std::string fileName = relativePath.substr(c_Folder.size() + 1);
    const std::string scriptName = fileName.substr(0, fileName.size() - c_Extension.size());
    Platform::NullableString text;
    ReadSet set;
    try {
        try {
            text = DataManager::LoadString(relativePath);
        } catch (const DamagedDataFileError&) {
            throw;  // kept aside below like a file that does not parse
        } catch (const std::exception& error) {
            Platform::Log::Error("已读对话 " + relativePath + " could not be opened: " + error.what());
            return;
        }
        if (text.IsNull())
            return;
        // null reads as an empty list: a record with nothing in it, not a damaged one.
        for (std::string& key : Platform::FromOutsideJson<std::vector<std::string>>(text.ValueOrEmpty()).value_or(std::vector<std::string>{}))
            set.Add(key);
    } catch (const std::exception& error) {
        const bool kept = DataManager::KeepDamagedString(relativePath);
        Platform::Log::Warning("已读对话 " + relativePath + " could not be read (" + error.what() + ")" +
                               (kept ? "; kept as " + relativePath + ".damaged" : std::string()));
        return;
    }
    state.HasReadDialogDict.Set(scriptName, std::move(set));
    Platform::Log::Info("已读对话加载: " + scriptName);
}

// After a failed listing: reads the script's file the first time the script is used.
void LoadByName(RecordState& state, const std::string& scriptName)
{
    if (state.Listed || !state.ReadByName.insert(scriptName).second || !CanNameAFile(scriptName))
        return;
    LoadFile(FilePathOf(scriptName), state);
}

}  // namespace

void HasReadManager::Initialize()
{
    RecordState& state = State();
    if (state.Initialized)
        return;
    state.Initialized = true;
    // Subscribed first: whatever happens below, the lines read in this run are saved.
    state.SaveHandler = AppEventFunctionCallback::Save.Subscribe([] { Save(); });
    std::vector<std::string> files;
    try {
        files = DataManager::ListStrings(c_Folder, c_Extension);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("已读对话: the folder ") + std::string(c_Folder) +
                             " could not be listed (" + error.what() + "); each script's file is read when it is first used");
        return;
    }
    state.Listed = true;
    for (const std::string& relativePath : files)
        LoadFile(relativePath, state);
}

void HasReadManager::AddHasReadDialog(const std::string& scriptName, const std::string& content)
{
    Initialize();
    LoadByName(State(), scriptName);
    State().HasReadDialogDict[scriptName].Add(content);
}

bool HasReadManager::IsHasReadDialog(const std::string& scriptName, const std::string& content)
{
    Initialize();
    LoadByName(State(), scriptName);
    const ReadSet* set = State().HasReadDialogDict.Find(scriptName);
    return set != nullptr && set->Keys.count(content) != 0;
}

void HasReadManager::Save()
{
    for (const auto& [scriptName, set] : State().HasReadDialogDict) {
        const std::string relativePath = FilePathOf(scriptName);
        // A script name comes from a saved game or a resource; one that cannot name a file directly
        // in "ReadDialog" (a folder in it would put the file where no start looks) is reported and
        // the other scripts are still written.
        if (!CanNameAFile(scriptName)) {
            Platform::Log::Error("已读对话 not saved: the script name \"" + scriptName + "\" cannot name a file");
            continue;
        }
        try {
            DataManager::SaveString(relativePath, Platform::ToJson(set.Order));
        } catch (const std::exception& error) {
            Platform::Log::Error("已读对话 " + relativePath + " not saved: " + error.what());
        }
    }
    Platform::Log::Info("保存已读对话");
}

void HasReadManager::Reset()
{
    RecordState& state = State();
    if (state.SaveHandler != 0)
        AppEventFunctionCallback::Save.Unsubscribe(state.SaveHandler);
    state = RecordState{};
}

}  // namespace Oskelt
