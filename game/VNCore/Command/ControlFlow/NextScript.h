#pragma once
// Goes on with another script: the backlog, the saved data of every script and the current
// chats, variables and knowledge score are carried into it, and it starts at its first command.

#include "game/VNCore/Command/__Base__/CommandBase.h"
#include "platform/Strings/NullableString.h"

namespace Oskelt {

class NextScript : public CommandBase {
public:
    /// Registry name of the script to go on with.
    Platform::NullableString ScriptName;

    /// Loads the current archive re-pointed at ScriptName with target index -1.
    void Execute() override;

    PLATFORM_RECORD_DERIVED(NextScript, CommandBase, ScriptName)
};

}  // namespace Oskelt
