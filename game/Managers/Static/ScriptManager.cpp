/*
 * Looks up a script name and wraps its commands in a new ScriptModel. GetScript asks the registry
 * first and turns to the text resources only for an unregistered name, so a registered script
 * hides a text of the same name. The registry and the chosen store share one function-local state,
 * and the registry fills itself with the built-in episodes on first use, be it a lookup or a
 * registration.
 */
#include "game/Managers/Static/ScriptManager.h"

#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "game/Utils/TypeFullName.h"
#include "game/VNCore/VNScriptTool/ScriptConverter.h"
#include "game/VNScripts/Episode01.h"
#include "game/VNScripts/Episode02.h"
#include "game/VNScripts/IGetCommands.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Assets/ContainedPath.h"
#include "platform/Json/Dictionary.h"

namespace Oskelt {
namespace {

struct RegistryState {
    // Empty means not set up yet; Reset() goes back to this.
    std::optional<Platform::Dictionary<std::string, std::shared_ptr<IGetCommands>>> RegisterScriptDict;
    Platform::AssetStore* Store = nullptr;
};

RegistryState& State()
{
    static RegistryState state;
    return state;
}

// The static set-up: the built-in episodes register here, in order ("E01", then "E02").
Platform::Dictionary<std::string, std::shared_ptr<IGetCommands>>& Registry()
{
    RegistryState& state = State();
    if (!state.RegisterScriptDict) {
        state.RegisterScriptDict.emplace();
        state.RegisterScriptDict->Set("E01", std::make_shared<Episode01>());
        state.RegisterScriptDict->Set("E02", std::make_shared<Episode02>());
    }
    return *state.RegisterScriptDict;
}

// The class name without its namespaces ("Oskelt::Episode01" gives "Episode01").
std::string SimpleClassName(const IGetCommands& script)
{
    // typeid on a reference to a polymorphic object gives the object's own class, so the name is
    // the episode's, not IGetCommands.
    std::string name = TypeFullName(typeid(script));
    if (const size_t separator = name.rfind("::"); separator != std::string::npos)
        name = name.substr(separator + 2);
    return name;
}

}  // namespace

void ScriptManager::RegisterScript(std::shared_ptr<IGetCommands> commandlist, const Platform::NullableString& name)
{
    if (!commandlist)
        throw std::invalid_argument("RegisterScript: no script given");
    // The key is worked out before the move below, which leaves commandlist null.
    const std::string key = name.IsNull() ? SimpleClassName(*commandlist) : name.Value();
    Registry().Set(key, std::move(commandlist));
}

std::shared_ptr<ScriptModel> ScriptManager::GetScript(const std::string& name)
{
    CommandList commands;
    if (const auto* registered = Registry().Find(name)) {
        commands = (*registered)->GetCommands();
    } else {
        RegistryState& state = State();
        Platform::AssetStore& store = state.Store ? *state.Store : Platform::AssetStore::Shared();
        std::optional<std::string> text;
        // Only an unsafe path ends as "not found"; any other exception from the store reaches the
        // caller.
        try {
            text = store.LoadText(Platform::AssetKind::Text, "Script/" + name);
        } catch (const Platform::UnsafePathError&) {
            // A name from a saved game that would lead outside the scripts names no script.
        }
        if (!text)
            throw std::runtime_error("Script not found: " + name);
        commands = ScriptConverter::Deserialize(*text, name);
    }
    return std::make_shared<ScriptModel>(name, std::move(commands));
}

void ScriptManager::UseAssetStore(Platform::AssetStore* store)
{
    State().Store = store;
}

void ScriptManager::Reset()
{
    // Only the registry is dropped: a store chosen with UseAssetStore stays in use.
    State().RegisterScriptDict.reset();
}

}  // namespace Oskelt
