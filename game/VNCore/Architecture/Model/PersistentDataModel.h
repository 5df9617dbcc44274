#pragma once
// The saved data of the commands of every script visited, by script name.

#include <string>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/SharedData/Archive.h"

namespace Oskelt {

class PersistentDataModel : public IClearStateable {
public:
    /// Script name → the saved data of that script's commands.
    Platform::Dictionary<std::string, ScriptCommandPersistentData> PersistentData;

    /// A new empty dictionary.
    void ClearState() override { PersistentData = {}; }
};

}  // namespace Oskelt
