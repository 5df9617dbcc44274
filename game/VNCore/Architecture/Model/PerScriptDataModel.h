#pragma once
// The state carried into each script when it was entered, by script name.

#include <string>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"
#include "game/VNCore/SharedData/Archive.h"

namespace Oskelt {

class PerScriptDataModel : public IClearStateable {
public:
    /// Script name → the chats, variables and score carried into it.
    Platform::Dictionary<std::string, PerScriptData> Data;

    /// A new empty dictionary.
    void ClearState() override { Data = {}; }
};

}  // namespace Oskelt
