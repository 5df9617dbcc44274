#pragma once
// Where each command class is declared: every "<Class>.h" under the command folder, so a class
// name on the stage finds its header (and a misspelt one fails with its line).

#include <map>
#include <string>

namespace EpisodeGen {

/// Class name → include path (relative to `includeRoot`) of every header under `commandsDir`.
/// Throws std::runtime_error when the folder cannot be read or two headers share a name.
std::map<std::string, std::string> FindCommandHeaders(const std::string& commandsDir, const std::string& includeRoot);

}  // namespace EpisodeGen
