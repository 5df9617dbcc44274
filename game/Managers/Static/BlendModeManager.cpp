/*
 * Turns the blend mode asset into a lookup table and keeps it for later calls. Both lookups go
 * through Modes(), which loads on the first call and then hands out the cached table. A failed
 * load is cached too, as an empty table, so its error is logged once and not at each lookup.
 */
#include "game/Managers/Static/BlendModeManager.h"

#include <optional>

#include "game/VNCore/SharedData/BlendMode/BlendModeObject.h"
#include "platform/Assets/AssetStore.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"

namespace Oskelt {
namespace {

using Table = Platform::Dictionary<std::string, std::shared_ptr<BlendModeData>>;

struct ManagerState {
    Platform::AssetStore* Store = nullptr;
    // No value means not loaded yet; an empty table means loaded without usable entries.
    std::optional<Table> Modes;
};

ManagerState& State()
{
    static ManagerState state;
    return state;
}

constexpr const char* c_LoadFailed = "Failed to load BlendModeData or BlendMode list is null";

Table Load(Platform::AssetStore& store)
{
    Table table;
    std::optional<BlendModeObject> asset;
    try {
        if (const std::optional<std::string> text = store.LoadText(Platform::AssetKind::Data, "BlendMode"))
            asset = Platform::FromJson<BlendModeObject>(*text);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("BlendMode could not be read: ") + error.what());
        // Sends a read error down the same path as a missing asset, so both messages are logged
        // for it.
        asset.reset();
    }
    if (!asset || !asset->BlendMode) {
        Platform::Log::Error(c_LoadFailed);
        return table;
    }
    for (const std::shared_ptr<BlendModeData>& mode : *asset->BlendMode) {
        if (!mode || mode->ID.empty())
            continue;
        // For the IDs a, b, a the third entry is dropped and "a" keeps the first.
        if (!table.TryAdd(mode->ID, mode))
            Platform::Log::Warning("BlendMode: the ID \"" + mode->ID + "\" is used again; its first entry is kept");
    }
    return table;
}

const Table& Modes()
{
    ManagerState& state = State();
    if (!state.Modes)
        state.Modes = Load(state.Store ? *state.Store : Platform::AssetStore::Shared());
    return *state.Modes;
}

}  // namespace

const Table& BlendModeManager::BlendModeDataDictionary()
{
    // The reference is valid only until Reset or UseAssetStore destroys the table; an entry from
    // GetBlendMode is shared and outlives it.
    return Modes();
}

std::shared_ptr<BlendModeData> BlendModeManager::GetBlendMode(const std::string& id)
{
    const Table& modes = Modes();
    if (const auto* found = modes.Find(id))
        return *found;
    return nullptr;
}

void BlendModeManager::UseAssetStore(Platform::AssetStore* store)
{
    // The store is not owned and must live until the table has been loaded from it. Reset keeps
    // this choice and drops only the table.
    State().Store = store;
    State().Modes.reset();
}

void BlendModeManager::Reset()
{
    State().Modes.reset();
}

}  // namespace Oskelt
