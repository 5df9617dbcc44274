#pragma once
// Turns a script name into a playable ScriptModel: a built-in episode registered under its name
// builds a fresh command list on every request; any other name is read from the text resource
// "Script/" + name with the script text reader (ScriptConverter). Nothing is cached. Main thread only.

#include <memory>
#include <string>

#include "game/VNCore/Architecture/Model/ScriptModel.h"
#include "platform/Strings/NullableString.h"

namespace Platform {
class AssetStore;
}

namespace Oskelt {

class IGetCommands;

class ScriptManager {
public:
    /// Stores the built-in script `commandlist` under `name` (replacing an earlier one); a null name
    /// stands for the simple class name of `commandlist`.
    static void RegisterScript(std::shared_ptr<IGetCommands> commandlist, const Platform::NullableString& name);
    /// A new ScriptModel named `name`; throws "Script not found: " + name when it is neither
    /// registered nor a text resource. Errors of the text reader reach the caller.
    static std::shared_ptr<ScriptModel> GetScript(const std::string& name);

    /// The store the text resources come from (null: the application package).
    static void UseAssetStore(Platform::AssetStore* store);

    /// Forgets the registered scripts; the next use sets the registry up again (tests).
    static void Reset();
};

}  // namespace Oskelt
