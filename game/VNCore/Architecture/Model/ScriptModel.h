#pragma once
// A loaded script: its registry name and its commands in play order (list position = index).

#include <memory>
#include <string>
#include <vector>

#include "game/VNCore/Architecture/__Abstractions__/IClearStateable.h"

namespace Oskelt {

class CommandBase;

/// A script's commands, in play order.
using CommandList = std::vector<std::shared_ptr<CommandBase>>;

class ScriptModel : public IClearStateable {
public:
    ScriptModel() = default;
    /// A script named `name` holding `commandList`.
    ScriptModel(std::string name, Oskelt::CommandList commandList) : Name(std::move(name)), CommandList(std::move(commandList)) {}

    /// The script's registry name.
    std::string Name;
    /// The commands in play order.
    Oskelt::CommandList CommandList;

    /// Disposes every disposable command, in list order; the list itself stays.
    void ClearState() override;
};

}  // namespace Oskelt
