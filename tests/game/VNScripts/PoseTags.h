#pragma once
// The pose tags of a line as the dialogue line itself reads them.

#include <string>
#include <vector>

#include "game/VNCore/Command/Say.h"

namespace Oskelt::EpisodeTests {

struct PoseTag {
    std::string Name;
    int VisibleBefore = 0;  // UTF-16 units of visible text before the tag
};

/// The <pose=NAME> tags of `content`, in order, with their places in the visible text.
inline std::vector<PoseTag> PoseTags(const std::string& content)
{
    std::vector<PoseTag> tags;
    for (const Say::TextSegment& segment : Say::ParseContent(content))
        if (!segment.PoseName.empty())
            tags.push_back({segment.PoseName, segment.Position});
    return tags;
}

}  // namespace Oskelt::EpisodeTests
