#pragma once
// Every resource path an episode's command list names, prefixed as each command prefixes it when
// it loads: backgrounds with their light companions, pictures, the poses of figures and lines
// through the character data, chat avatars, music, scene templates, quizzes and the cover.

#include <map>
#include <string>
#include <vector>

#include "game/VNScripts/IGetCommands.h"

namespace Oskelt::ContentTests {

/// Where the game finds a resource: the package's pictures, music or data, or the registered templates.
enum class ResourceKind { Picture, Music, Quiz, SceneTemplate };

/// One path and the first command that names it.
struct ResourceUse {
    ResourceKind Kind;
    int FirstIndex;
};

struct EpisodeResources {
    /// Every path named, with its kind and first index, in path order.
    std::map<std::string, ResourceUse> Paths;
    /// Characters and poses that could not be turned into a path, one line each with its index.
    std::vector<std::string> Problems;

    /// The paths of one kind, in path order.
    std::vector<std::string> Of(ResourceKind kind) const;
};

/// The resources `list` names, looked up in the character table for the poses.
EpisodeResources CollectResources(const CommandList& list);

}  // namespace Oskelt::ContentTests
