#pragma once
// Checks that every character and pose an episode's command list names exists in the character
// data: the entrances, the figure changes, and the pose tags and timed poses of the lines.

#include <set>
#include <string>

#include "game/VNScripts/IGetCommands.h"

namespace Oskelt::EpisodeTests {

/// Expects every pose of `list` to exist for the character it applies to, every line with a figure
/// key to speak for that figure's character, and each of `selfNamed` to be its own character's ID;
/// returns how many poses it checked.
int ExpectEveryPoseExists(const CommandList& list, const std::set<std::string>& selfNamed);

}  // namespace Oskelt::EpisodeTests
