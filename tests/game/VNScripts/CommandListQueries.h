#pragma once
// Queries over an episode's command list for the episode tests: class names, commands of one
// class with their indices, and fields left at their class defaults.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/VNCore/VNScriptTool/CommandRegistry.h"
#include "game/VNScripts/IGetCommands.h"

namespace Oskelt::EpisodeTests {

/// The short class name of a command, "?" for a class the registry does not know.
inline std::string ClassOf(const CommandBase& command)
{
    const CommandClassInfo* info = CommandRegistry::Find(typeid(command));
    return info ? std::string(info->ClassName) : "?";
}

/// Every command of class T (or derived from it), with its index, in list order.
template <class T>
std::vector<std::pair<int, const T*>> All(const CommandList& list)
{
    std::vector<std::pair<int, const T*>> found;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const T* command = dynamic_cast<const T*>(list[i].get()))
            found.emplace_back(static_cast<int>(i), command);
    return found;
}

/// The indices of the commands of class T, in list order.
template <class T>
std::vector<int> IndicesOf(const CommandList& list)
{
    std::vector<int> indices;
    for (const auto& [index, command] : All<T>(list))
        indices.push_back(index);
    return indices;
}

/// Expects every command of class T to keep the listed fields (its own or its bases') at the class defaults.
template <class T, class... Members>
void ExpectUnassigned(const CommandList& list, Members... members)
{
    const T defaults;
    for (const auto& [index, command] : All<T>(list)) {
        const bool unassigned = ((command->*members == defaults.*members) && ...);
        EXPECT_TRUE(unassigned) << ClassOf(*command) << " " << index << " assigns a field the episode leaves alone";
    }
}

}  // namespace Oskelt::EpisodeTests
