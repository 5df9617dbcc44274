/*
 * Holds one lazily loaded preferences store for the whole program and passes the typed getters and
 * setters on to it. The first access subscribes to the Save event, loads the text and parses it;
 * missing, empty or unusable text leads to an empty store that is written out at once. Later
 * accesses return the same object, and changes reach the file only through Save.
 */
#include "game/Managers/Static/Prefs/PrefsManager.h"

#include <memory>
#include <optional>

#include "game/Managers/SceneObjects/AppEventFunctionCallback.h"
#include "game/Managers/Static/DataFileReader.h"
#include "game/Managers/Static/DataManager.h"
#include "platform/Core/Log.h"
#include "platform/Json/JsonError.h"

namespace Oskelt {
namespace {

struct PrefsState {
    // Null until the first successful set-up and again after Reset; CurrentPrefs takes null as the
    // order to load.
    std::unique_ptr<DictionaryPrefs> Current;
    // 0 means not subscribed, which keeps a repeated set-up from subscribing twice.
    int SaveHandler = 0;
};

PrefsState& State()
{
    static PrefsState state;
    return state;
}

// Why the stored text cannot be used, or an empty text when it can (then `prefs` holds it).
std::string ReadStored(const std::string& text, std::optional<DictionaryPrefs>& prefs)
{
    try {
        prefs = DictionaryPrefs::Parse(text);
    } catch (const Platform::JsonError& error) {
        return error.what();
    }
    // Must come before CheckNull, since a literal null parses without an exception but leaves
    // nothing to dereference.
    if (!prefs)
        return "it holds null";
    if (prefs->CheckNull())
        return "a dictionary is null";
    return {};
}

}  // namespace

DictionaryPrefs& PrefsManager::CurrentPrefs()
{
    PrefsState& state = State();
    if (state.Current)
        return *state.Current;

    // Subscribed first, so that a store whose first write failed is still saved later.
    if (state.SaveHandler == 0)
        state.SaveHandler = AppEventFunctionCallback::Save.Subscribe([] { Save(); });
    Platform::NullableString text;
    std::string problem;
    // Only damage is turned into a problem text. Any other exception leaves Current null, so the
    // next access tries the load again.
    try {
        text = DataManager::LoadPrefs();
    } catch (const DamagedDataFileError& error) {
        problem = error.what();
    }
    if (problem.empty() && IsNullOrEmpty(text)) {
        CreateNew();
    } else {
        std::optional<DictionaryPrefs> prefs;
        // Skipped when loading already reported damage, because there is then no text to parse.
        if (problem.empty())
            problem = ReadStored(text.Value(), prefs);
        if (problem.empty()) {
            state.Current = std::make_unique<DictionaryPrefs>(std::move(*prefs));
        } else {
            // The player's settings are kept beside the fresh file rather than overwritten.
            const bool kept = DataManager::KeepDamagedPrefs();
            Platform::Log::Warning("Prefs.txt could not be read (" + problem + "); " +
                                   (kept ? "kept as Prefs.txt.damaged, " : "") + "settings start from their defaults");
            CreateNew();
        }
    }
    return *state.Current;
}

void PrefsManager::CreateNew()
{
    // Set before Save, which would otherwise find no store and enter CurrentPrefs again, repeating
    // the load.
    State().Current = std::make_unique<DictionaryPrefs>();
    Save();
}

int PrefsManager::GetInt(const std::string& key, int defaultValue) { return CurrentPrefs().GetInt(key, defaultValue); }
void PrefsManager::SetInt(const std::string& key, int value) { CurrentPrefs().SetInt(key, value); }
bool PrefsManager::GetBool(const std::string& key, bool defaultValue) { return CurrentPrefs().GetBool(key, defaultValue); }
void PrefsManager::SetBool(const std::string& key, bool value) { CurrentPrefs().SetBool(key, value); }
float PrefsManager::GetFloat(const std::string& key, float defaultValue) { return CurrentPrefs().GetFloat(key, defaultValue); }
void PrefsManager::SetFloat(const std::string& key, float value) { CurrentPrefs().SetFloat(key, value); }

std::string PrefsManager::GetString(const std::string& key, const std::string& defaultValue)
{
    return CurrentPrefs().GetString(key, defaultValue);
}

void PrefsManager::SetString(const std::string& key, const std::string& value) { CurrentPrefs().SetString(key, value); }

void PrefsManager::Save()
{
    Platform::Log::Info("保存Prefs");
    // During the set-up the store is not reachable through CurrentPrefs yet.
    const DictionaryPrefs& prefs = State().Current ? *State().Current : CurrentPrefs();
    DataManager::SavePrefs(prefs.ToJson());
}

void PrefsManager::Reset()
{
    // Nothing is saved here, so changes since the last Save are dropped, and references obtained
    // from CurrentPrefs become invalid.
    PrefsState& state = State();
    if (state.SaveHandler != 0)
        AppEventFunctionCallback::Save.Unsubscribe(state.SaveHandler);
    state.Current.reset();
    state.SaveHandler = 0;
}

}  // namespace Oskelt
