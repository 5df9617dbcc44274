#pragma once
// A built-in script: builds its command list.

#include "game/VNCore/Architecture/Model/ScriptModel.h"

namespace Oskelt {

class IGetCommands {
public:
    virtual ~IGetCommands() = default;
    /// A new, fully populated command list on every call.
    virtual CommandList GetCommands() = 0;
};

}  // namespace Oskelt
